#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// Helpers for strings, lists and labels.
namespace MyExtendScript {

Text& SetText(Text& label, std::string value);
Text& SetText(Text& label, Number auto value) {
    return SetText(label, concat(value));
}
/// Gives the image the sprite and its native size, shrunk to fit `size`; with `forceTo` also grown to fit.
Image& SetSprite(Image& image, Sprite sprite, std::optional<Vec2> size = {}, bool forceTo = false);
/// The size that `SetSprite` chooses.
Vec2 fitSize(Vec2 native, Vec2 size, bool forceTo);
/// The text struck through.
std::string SetDeletLine(std::string_view text);

// A piece that is not a number reads as 0.
Table<int> ToIntArray(std::string_view text, char splitChar);
Table<float> ToFloatArray(std::string_view text, char splitChar);
int AStringToInt(std::string_view text);

std::string ArrayToString(const Table<int>& numbers, char splitChar);
inline std::string ListToString(const Table<int>& numbers, char opreatStr) {
    return ArrayToString(numbers, opreatStr);
}

/// By `qzff`: 0 truncates, 1 truncates and adds one, 2 rounds a half up, 3 rounds a half to even; otherwise 0.
int FloatToInt(float intPut, int qzff);

inline bool IsNull(std::string_view text) {
    return text.empty();
}
template <class T>
T NotNull(T object, const Action& action) {
    if (object) action();
    return object;
}
template <class T>
int IndexOf(const Table<T>& items, const T& item) {
    return items.indexOf(item);
}

template <class T>
T ADebug(T t, std::string_view addStr = {}) {
    Console::log(concat(t, addStr));
    return t;
}
template <class T>
T ADebugError(T t) {
    Console::error(concat(t));
    return t;
}

}  // namespace MyExtendScript
}  // namespace ember
