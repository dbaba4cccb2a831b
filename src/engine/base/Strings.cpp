/*
 * Converts between text, numbers and code points. Both number parsers share one template that
 * accepts a text only as a whole, and decoding takes one character at a time off the front of a
 * view. The append overloads are the pieces from which concat builds its result.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace ember {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" fails because reading stops early. from_chars also reads "inf" and "nan", which the
    // last test refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Needs a text that is not empty. The leading one bits of the first byte give the length: C3 97
// has two, so 3 << 6 | 0x17 yields U+00D7.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;
    char32_t character = lead & 0xFFU >> (length + 1);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call starts with it and a valid
        // character after a broken one survives.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : replacementCharacter;
}

}  // namespace

void detail::append(std::string& text, std::string_view piece) {
    text += piece;
}

void detail::append(std::string& text, char piece) {
    text += piece;
}

// Kept apart from double, because 0.1f widened to double would print as 0.10000000149011612.
void detail::append(std::string& text, float number) {
    text += fmt::to_string(number);
}

void detail::append(std::string& text, double number) {
    text += fmt::to_string(number);
}

Table<std::string> split(std::string_view text, char separator) {
    Table<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is always a piece, so "a," gives "a" and "", and an empty
    // text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

// The result points into the caller's characters and must not outlive them.
std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseNumber<double>(text);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The shift moves one more one bit than there are trailing bytes into the low byte, and
        // the cast drops the bits above it. U+00D7 has one trailing byte: mark C0 with 3 gives C3,
        // then 97 follows.
        const unsigned leadMark = trailing == 0 ? 0 : 0xFF00U >> (trailing + 1);
        text += static_cast<char>(leadMark | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace ember
