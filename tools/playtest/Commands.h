#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace ember {

class Session;

/// Carries out one line: `{"ok": true, …}` or `{"ok": false, "error": "…"}`.
Json answerCommand(Session& game, std::string_view line);

/// A line for each command.
std::string describeCommands();

}  // namespace ember
