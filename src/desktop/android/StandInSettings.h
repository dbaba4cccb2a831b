#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/platform/Network.h"

namespace ember {

/// How the stand-in for the Android side behaves. docs/services.md describes each setting.
struct StandInSettings {
    enum class Outcome { Success, Failure, Never, Ask };

    Outcome payment = Outcome::Success;
    Outcome video = Outcome::Success;
    bool specialUser = false;
    std::string channelId = "9999999";
    Reachability network = Reachability::LocalNetwork;
    Json switches = Json::object();
    Json adConfig;
    Json giftCodes = Json::object();

    /// For someone at a window: purchases are asked about, and the offers are switched on.
    static StandInSettings forPlayer();

    /// These settings with the members of `changes` put over them. Fails on an unknown key or value.
    StandInSettings with(const Json& changes) const;
};

}  // namespace ember
