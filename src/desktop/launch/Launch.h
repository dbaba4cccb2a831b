#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/platform/Platform.h"

/// What every program that starts the game needs. Each fails with one line that can be shown as it is.
namespace ember::Launch {

inline constexpr const char* firstLevel = "Main";

/// The folder "content" beside the running program.
std::string contentFolder();
/// "android", "editor" or "desktop".
PlatformKind platformNamed(std::string_view name);
Json readJsonObject(const std::string& file);

}  // namespace ember::Launch
