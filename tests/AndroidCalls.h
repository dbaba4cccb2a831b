#pragma once

#include <string>
#include <vector>

#include "desktop/android/AndroidStandIn.h"

namespace ember {

/// The new calls whose method begins with `prefix`, each as `method(1,"two")`. The others are dropped.
inline std::vector<std::string> takeCalls(AndroidStandIn& android, std::string_view prefix = {}) {
    std::vector<std::string> calls;
    for (const AndroidStandIn::Call& call : android.takeCalls()) {
        const std::string list = Json(call.arguments).dump();
        if (call.method.starts_with(prefix)) calls.push_back(call.method + "(" + list.substr(1, list.size() - 2) + ")");
    }
    return calls;
}

}  // namespace ember
