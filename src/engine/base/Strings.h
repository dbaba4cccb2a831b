#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Table.h"

// All text is UTF-8.
namespace ember {

namespace detail {
void append(std::string& text, std::string_view piece);
void append(std::string& text, char piece);
void append(std::string& text, float number);
void append(std::string& text, double number);
void append(std::string& text, std::integral auto number) {
    text += std::to_string(number);
}
}  // namespace detail

/// Texts and numbers joined: `concat("× ", 3)`. A fraction takes its shortest exact form: 0.1, 18.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    (detail::append(text, pieces), ...);
    return text;
}

/// Every piece between separators, empty ones too.
Table<std::string> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);
/// The whole text as a decimal number, with optional sign and surrounding blanks; nothing if it is not one.
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// Malformed bytes read as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace ember
