/*
 * Gives the text without its tags and keeps a layout that is rebuilt only when a setting it
 * depends on has changed. Measuring goes through the same layout as `layout()`.
 */
#include "engine/ui/Text.h"

#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"

namespace ember {

REGISTER_COMPONENT(Text)

std::string Text::plainText() const {
    std::u32string characters;
    for (const Letter& letter : readLetters(text, {}, hasMarkup)) {
        characters += letter.character;
        if (letter.isStruck) characters += U'\u0336';
    }
    return encodeUtf8(characters);
}

const TextLayout& Text::layout() const {
    // Relies on the order of `Align`, three to a row from the top: `Right` is 5, so column 2 and
    // row 1 give (1, 0.5).
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    const Vec2 alignment{column / 2.0, 1 - row / 2.0};
    TextSetting setting{text, rect().box(), alignment, fontSize, lineSpacing, isBold, wraps, shrinks, hasMarkup};
    if (!layout_ || layout_->setting != setting) layout_ = std::make_shared<TextLayout>(std::move(setting));
    return *layout_;
}

Vec2 Text::measure() const {
    return layout().size;
}

}  // namespace ember
