/*
 * Converts between text, lists and numbers, and fills labels and images. The parsers put 0 in
 * place of a bad piece, so a list keeps its length and positions. `SetSprite` leaves the choice of
 * size to `fitSize`, which works on plain numbers.
 */
#include "core/tools/MyExtendScript.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace ember::MyExtendScript {

Text& SetText(Text& label, std::string value) {
    label.text = std::move(value);
    return label;
}

Image& SetSprite(Image& image, Sprite sprite, std::optional<Vec2> size, bool forceTo) {
    image.sprite = sprite;
    // Must come before the size is read below, which is taken as the sprite's native size.
    image.setNativeSize();
    if (size) {
        Rect& rect = Rect::of(image.object());
        rect.setSize(fitSize(rect.size(), *size, forceTo));
    }
    return image;
}

Vec2 fitSize(Vec2 native, Vec2 size, bool forceTo) {
    if (native.x <= 0 || native.y <= 0) return native;
    // The smaller ratio keeps the proportions and fits both sides: 200 by 100 into 100 by 100
    // gives 0.5, so 100 by 50. For 50 by 25 the factor is 2, used only with `forceTo`.
    const double factor = std::min(size.x / native.x, size.y / native.y);
    return forceTo || factor < 1 ? native * factor : native;
}

std::string SetDeletLine(std::string_view text) {
    constexpr char32_t longStrokeOverlay = U'\u0336';
    std::u32string struck;
    // The overlay combines with the character before it, so it follows each decoded character, not
    // each byte.
    for (const char32_t character : decodeUtf8(text)) struck += {character, longStrokeOverlay};
    return encodeUtf8(struck);
}

Table<int> ToIntArray(std::string_view text, char splitChar) {
    Table<int> numbers;
    if (text.empty()) return numbers;
    for (const std::string& piece : split(text, splitChar)) numbers.push_back(AStringToInt(piece));
    return numbers;
}

Table<float> ToFloatArray(std::string_view text, char splitChar) {
    Table<float> numbers;
    for (const std::string& piece : split(text, splitChar)) {
        numbers.push_back(static_cast<float>(parseDouble(piece).value_or(0)));
    }
    return numbers;
}

int AStringToInt(std::string_view text) {
    return parseInt(text).value_or(0);
}

std::string ArrayToString(const Table<int>& numbers, char splitChar) {
    std::string text;
    for (const int number : numbers) text += text.empty() ? concat(number) : concat(splitChar, number);
    return text;
}

int FloatToInt(float intPut, int qzff) {
    const float whole = std::trunc(intPut);
    // For 2.5 the modes 0 to 3 give 2, 3, 3 and 2; for 3.5 they give 3, 4, 4 and 4.
    switch (qzff) {
        case 0: return toInt(whole);
        case 1: return toInt(whole + 1.0);
        case 2: return toInt(intPut - whole >= 0.5F ? whole + 1.0 : whole);
        case 3: return toInt(std::nearbyint(intPut));
        default: return 0;
    }
}

}  // namespace ember::MyExtendScript
