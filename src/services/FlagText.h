#pragma once

namespace ember {

/// A flag as the services' log lines spell it.
constexpr const char* flagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace ember
