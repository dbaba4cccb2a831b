#pragma once

#include <string>
#include <vector>

#include "engine/ui/Box.h"
#include "engine/ui/Markup.h"

namespace ember {

/// All that decides where the letters of a text stand.
struct TextSetting {
    std::string text;
    Box box;
    /// Where the lines lie in the box: (0, 0) is the bottom left.
    Vec2 alignment;
    double fontSize = 0;
    double lineSpacing = 0;
    bool isBold = false, wraps = false, shrinks = false, hasMarkup = false;

    bool operator==(const TextSetting&) const = default;
};

struct PlacedLetter : Letter {
    /// On the baseline, at the letter's left.
    Vec2 pen;
    double advance = 0;
};

/// A text broken into lines and placed in its box. Chinese breaks between any two characters, but never before closing
/// or after opening punctuation; other words and numbers, and a term set in a colour of its own, stay whole. A
/// paragraph that wraps spreads evenly over the lines that it needs, so that no line ends it with a character of its
/// own.
struct TextLayout {
    explicit TextLayout(TextSetting wanted);

    TextSetting setting;
    std::vector<PlacedLetter> letters;
    Vec2 size;
};

}  // namespace ember
