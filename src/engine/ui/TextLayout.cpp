#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/ui/Font.h"

namespace ember {
namespace {

/// How far the middle of a Chinese character lies above the baseline, over the font size.
constexpr double middleHeight = 0.36;
constexpr double shrinkStep = 0.95;
constexpr int mostShrinkSteps = 18;
constexpr double tolerance = 0.01;
/// How close the width of balanced lines comes to the narrowest that they allow.
constexpr double balanceStep = 0.25;

constexpr std::u32string_view neverFirst = U"，。、；：？！）》」』】”’…—%,.;:?!)] ";
constexpr std::u32string_view neverLast = U"（《「『【“‘([￥¥";

struct Line {
    std::span<PlacedLetter> letters;
    double width = 0;
    double fontSize = 0;
};

bool mayBreakBetween(const Letter& first, const Letter& second) {
    const char32_t before = first.character, after = second.character;
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    // A word picked out in a colour of its own is a term, read whole.
    if (first.color && first.color == second.color && before != ' ') return false;
    constexpr char32_t firstWide = 0x2E80;
    return before == ' ' || before >= firstWide || after >= firstWide;
}

/// How many of `letters` go on the next line, with the line break if one ends it.
std::size_t lineLength(std::span<const PlacedLetter> letters, double room) {
    std::size_t lastBreak = 0;
    double width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == '\n') return i + 1;
        if (i > 0 && mayBreakBetween(letters[i - 1], letters[i])) lastBreak = i;
        width += letters[i].advance;
        if (i > 0 && character != ' ' && width > room + tolerance) return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

/// The lines of one paragraph, as many as fit into `room`.
std::vector<Line> fillLines(std::span<PlacedLetter> rest, double room) {
    std::vector<Line> lines;
    while (!rest.empty()) {
        Line line{rest.first(lineLength(rest, room))};
        for (const PlacedLetter& letter : line.letters) {
            line.width += letter.advance;
            line.fontSize = std::max(line.fontSize, letter.size);
        }
        rest = rest.subspan(line.letters.size());
        lines.push_back(line);
    }
    return lines;
}

/// A paragraph that needs several lines takes them in the narrowest width that still needs no more, so that its lines
/// come out about as long as each other and its last is never a word or a character left on its own.
std::vector<Line> balancedLines(std::span<PlacedLetter> paragraph, double room) {
    std::vector<Line> lines = fillLines(paragraph, room);
    if (lines.size() < 2) return lines;
    double total = 0;
    for (const Line& line : lines) total += line.width;
    double narrow = total / static_cast<double>(lines.size()), wide = room;
    while (wide - narrow > balanceStep) {
        const double middle = (narrow + wide) / 2;
        (fillLines(paragraph, middle).size() > lines.size() ? narrow : wide) = middle;
    }
    return fillLines(paragraph, wide);
}

std::vector<Line> breakLines(std::span<PlacedLetter> rest, double room) {
    std::vector<Line> lines;
    while (!rest.empty()) {
        const auto end = std::ranges::find(rest, U'\n', &PlacedLetter::character);
        const auto paragraph = rest.first(end == rest.end() ? rest.size() : end - rest.begin() + 1);
        std::ranges::copy(balancedLines(paragraph, room), std::back_inserter(lines));
        rest = rest.subspan(paragraph.size());
    }
    return lines;
}

// Spacing lies only between lines, so that one line fits a box as high as its font size.
Vec2 blockSize(const std::vector<Line>& lines, double lineSpacing) {
    Vec2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.fontSize * (&line == &lines.back() ? 1 : lineSpacing);
    }
    return size;
}

}  // namespace

TextLayout::TextLayout(TextSetting wanted) : setting(std::move(wanted)) {
    const Letter plain{.size = setting.fontSize, .isBold = setting.isBold};
    for (const Letter& letter : readLetters(setting.text, plain, setting.hasMarkup)) {
        letters.push_back({letter, {}, letter.character == '\n' ? 0 : Font::advance(letter.character) * letter.size});
    }

    const Vec2 room = setting.box.size();
    std::vector<Line> lines;
    for (int step = 0;; ++step) {
        lines = breakLines(letters, setting.wraps ? room.x : Box::everywhere().size().x);
        size = blockSize(lines, setting.lineSpacing);
        const bool fits = size.x <= room.x + tolerance && size.y <= room.y + tolerance;
        if (fits || !setting.shrinks || step == mostShrinkSteps) break;
        for (PlacedLetter& letter : letters) {
            letter.size *= shrinkStep;
            letter.advance *= shrinkStep;
        }
    }

    double top = setting.box.min.y + (room.y - size.y) * setting.alignment.y + size.y;
    for (const Line& line : lines) {
        Vec2 pen{setting.box.min.x + (room.x - line.width) * setting.alignment.x,
                 top - line.fontSize * (0.5 + middleHeight)};
        for (PlacedLetter& letter : line.letters) {
            letter.pen = pen;
            pen.x += letter.advance;
        }
        top -= line.fontSize * setting.lineSpacing;
    }
}

}  // namespace ember
