#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/base/Table.h"
#include "engine/platform/Network.h"

namespace ember {

/// How the stand-in for the Android side behaves; docs/services.md describes each setting. As it is made, it answers
/// everything at once and with success, which suits tests.
struct StandInSettings {
    enum class Outcome { Success, Failure, Never, Ask };

    Outcome payment = Outcome::Success;
    /// The 360 store's login. It says nothing when the player gives up, so failure and never are the same.
    Outcome login = Outcome::Success;
    Outcome video = Outcome::Success;
    Outcome adLoad = Outcome::Success;
    double videoSeconds = 0;
    bool specialUser = false;
    std::string channelId = "9999999";
    /// The channel whose build this is, by the name that scene data gives it. Its store charges that channel's prices.
    /// Not a setting: the launch takes it from the game's own channel, which a package shares.
    std::string channel = "General";
    Reachability network = Reachability::LocalNetwork;
    Json switches = Json::object();
    /// A text is sent as it is.
    Json adConfig = oneVideoUnit();
    Json giftCodes = Json::object();
    /// The methods that throw, as a fault in an SDK would.
    Table<std::string> failingCalls;

    /// For someone at a window: purchases are asked about, videos take a moment, and the offers are switched on.
    static StandInSettings forPlayer();

    /// These settings with the members of `changes` put over them. Fails on an unknown key or value.
    StandInSettings with(const Json& changes) const;

private:
    static Json oneVideoUnit();
    void set(std::string_view key, const Json& value);
};

}  // namespace ember
