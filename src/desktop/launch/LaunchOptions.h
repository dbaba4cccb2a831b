#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/android/StandInSettings.h"
#include "engine/base/Json.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Levels.h"

namespace CLI {
class App;
}

namespace ember {

/// How a game starts, with a window or without.
struct LaunchOptions {
    std::uint64_t seed = 1;
    /// When empty, the program chooses.
    std::string saveFolder;
    /// An object of integers and strings, put into the preferences at the next start and at none after it.
    Json prefs;
    PlatformKind platform = PlatformKind::Android;
    /// The stand-in's settings.
    Json android = Json::object();
    /// Values of the first scene.
    std::vector<FieldOverride> overrides;
    int width = 960, height = 540;

    /// `set("Data.channelType", "XiaoMi")`
    void set(std::string_view classAndField, Json value);

    /// The stand-in's settings over `base`, for a package of the game's channel.
    StandInSettings standIn(const StandInSettings& base) const;

    /// Lets the command line change each of these.
    void addTo(CLI::App& app);
};

}  // namespace ember
