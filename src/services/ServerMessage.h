#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Table.h"

/// Reading the texts that the Android side sends. Whatever is malformed ends the handling of its message at that
/// point, with one console line; what was applied before stays.
namespace ember::ServerMessage {

/// Runs `body`. The operations below are for use inside it.
void handle(std::string_view messageName, const std::function<void()>& body);
/// The same for a message that is a JSON object.
void read(std::string_view messageName, std::string_view text, const std::function<void(const Json&)>& body);
[[noreturn]] void reject(std::string_view problem);

const Json& member(const Json& object, std::string_view key);
/// A string as it is, a number as its digits.
std::string text(const Json& value);
int integer(std::string_view text);
double number(std::string_view text);
/// Split at "_".
Table<std::string> pieces(std::string_view text, int atLeast);
const Json::Items& listMember(const Json& object, std::string_view key);

inline std::string textMember(const Json& object, std::string_view key) {
    return text(member(object, key));
}
inline int integerMember(const Json& object, std::string_view key) {
    return integer(textMember(object, key));
}

}  // namespace ember::ServerMessage
