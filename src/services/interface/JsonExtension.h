#pragma once

#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace ember::JsonExtension {

/// The member as an integer, written as a number or as a text; `def` when it is anything else or absent.
inline int optInt(const Json& dictionary, std::string_view key, int def) {
    const Json& value = dictionary[key];
    return parseInt(value.isString() ? value.asString() : value.dump()).value_or(def);
}

}  // namespace ember::JsonExtension
