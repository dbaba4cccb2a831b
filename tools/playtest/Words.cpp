/*
 * Splits a command line into arguments from left to right: each read removes what it returns from
 * rest_ and trims the remainder, so an empty rest_ means that nothing is left.
 */
#include "playtest/Words.h"

#include <algorithm>
#include <utility>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"

namespace ember {

Words::Words(std::string_view line) : rest_(trim(line)) {}

bool Words::startsWithNumber() const {
    // Reads from a copy, so the word stays in place for the real read.
    return !isEmpty() && parseDouble(Words(*this).word());
}

std::string Words::word() {
    if (isEmpty()) fail("an argument is missing");
    // Without a blank the search gives npos, and the minimum then takes the whole remainder.
    const std::size_t length = std::min(rest_.find_first_of(" \t"), rest_.size());
    std::string first(rest_.substr(0, length));
    rest_ = trim(rest_.substr(length));
    return first;
}

int Words::count() {
    const std::string text = word();
    const auto value = parseInt(text);
    if (!value || *value < 0) fail(text + " is not a count");
    return *value;
}

double Words::number() {
    const std::string text = word();
    const auto value = parseDouble(text);
    if (!value || !std::isfinite(*value)) fail(text + " is not a number");
    return *value;
}

Vec2 Words::point() {
    // Braces guarantee evaluation from left to right, so x is read before y.
    return {number(), number()};
}

std::string Words::rest() {
    return std::string(std::exchange(rest_, {}));
}

void Words::end() const {
    if (!isEmpty()) fail(concat("too many arguments: ", rest_));
}

}  // namespace ember
