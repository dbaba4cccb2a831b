#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"

/// Forgiving access to what the SDKs send. A value that is no object has no members.
namespace ember::JsonExtension {

/// A null value when the text is not JSON.
inline Json parseOrNull(std::string_view text) {
    return Json::parse(text).value_or(Json());
}

/// A string as it is, anything else as its JSON text.
inline std::string textOf(const Json& value) {
    return value.isString() ? value.asString() : value.dump();
}

inline std::string optString(const Json& dictionary, std::string_view key, std::string def = {}) {
    const Json& value = dictionary[key];
    return value.isNull() ? std::move(def) : textOf(value);
}

/// An integer may be written as a number or as a text; `def` for anything else.
inline int optInt(const Json& dictionary, std::string_view key, int def) {
    return parseInt(optString(dictionary, key)).value_or(def);
}

/// Null pointer unless the member is an object.
inline const Json* optJson(const Json& dictionary, std::string_view key) {
    return dictionary[key].isObject() ? &dictionary[key] : nullptr;
}

/// Null pointer unless the member is an array.
inline const Json::Items* optArray(const Json& dictionary, std::string_view key) {
    return dictionary[key].isArray() ? &dictionary[key].items() : nullptr;
}

}  // namespace ember::JsonExtension
