/*
 * Turns UTF-8 text into letters that each carry their own style. Tags for bold, size and colour
 * work on a stack: an opening tag pushes a changed copy of the top style, a closing one pops it,
 * and each letter copies the top. Whatever is not a known tag stays in the text.
 */
#include "engine/ui/Markup.h"

#include <charconv>

#include "engine/base/Strings.h"

namespace ember {
namespace {

constexpr char32_t strikeThrough = U'\u0336';
constexpr double largestSize = 300;

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so anything short of the end is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // A colour without alpha is made opaque: #FF8000 becomes FF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return (bits >> shift & 0xFF) / 255.0; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

/// False if it is no tag.
bool applyTag(std::string_view tag, std::vector<Letter>& styles) {
    if (tag == "/b" || tag == "/size" || tag == "/color") {
        // The plain style at the bottom is never popped, so a stray closing tag does no harm and
        // `styles.back()` stays valid.
        if (styles.size() > 1) styles.pop_back();
        return true;
    }
    Letter style = styles.back();
    if (tag == "b") {
        // An absent size compares as less than 0, so unreadable, zero and negative sizes all fall
        // through and are no tag.
        style.isBold = true;
    } else if (const auto size = tag.starts_with("size=") ? parseDouble(tag.substr(5)) : std::nullopt; size > 0.0) {
        style.size = std::min(*size, largestSize);
    } else if (const auto color = tag.starts_with("color=") ? parseColor(tag.substr(6)) : std::nullopt) {
        style.color = color;
    } else {
        return false;
    }
    styles.push_back(style);
    return true;
}

}  // namespace

std::vector<Letter> readLetters(std::string_view text, const Letter& plain, bool hasMarkup) {
    const std::u32string characters = decodeUtf8(text);
    std::vector<Letter> styles{plain}, letters;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        const std::size_t tagEnd = hasMarkup && character == '<' ? characters.find('>', i) : characters.npos;
        // When this fails, only the '<' itself becomes a letter and reading goes on right after
        // it.
        if (tagEnd != characters.npos && applyTag(encodeUtf8(characters.substr(i + 1, tagEnd - i - 1)), styles)) {
            i = tagEnd;
        } else if (character == strikeThrough) {
            // The mark follows the letter that it strikes; at the very start there is none, and it
            // is dropped.
            if (!letters.empty()) letters.back().isStruck = true;
        } else if (character != '\r') {
            letters.push_back(styles.back());
            letters.back().character = character == '\t' ? U' ' : character;
        }
    }
    return letters;
}

}  // namespace ember
