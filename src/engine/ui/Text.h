#pragma once

#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace ember {

struct TextLayout;

/// Text in a rectangle. It may hold `<size=N>`, `<color=#RRGGBB>` and `<b>` with their end tags, and U+0336 strikes
/// the character before it through. No font is loaded until it is drawn or measured.
class Text final : public Graphic {
public:
    enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

    std::string text;
    float fontSize = 20;
    Align align = Align::Centre;
    bool isBold = false;
    /// Breaks lines at the rectangle's width.
    bool wraps = false;
    /// Makes the letters smaller until the text fits its rectangle.
    bool shrinks = true;
    /// Off for text that the player or a server wrote.
    bool hasMarkup = true;
    /// The height of a line over its font size.
    float lineSpacing = 1.3F;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0};
    Vec2 shadowOffset;
    Color shadowColor{0, 0, 0, 0.5};
    SCENE_FIELDS_AFTER(Graphic, text, fontSize, align, isBold, wraps, shrinks, hasMarkup, lineSpacing, outlineWidth,
                       outlineColor, shadowOffset, shadowColor)

    /// As the player reads it: without tags.
    std::string plainText() const;
    /// Where its characters stand now.
    const TextLayout& layout() const;
    /// The room that its lines take.
    Vec2 measure() const;

private:
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace ember
