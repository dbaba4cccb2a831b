#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Table.h"

namespace ember::NAdModule {

/// Both the pool that a request draws from and the kind of one ad unit. A configuration may hold any number.
enum class AdType {
    Null = -1,
    AD,  // an interstitial
    Video,
    Banner,
    ScreenVideo,
    NativeModel,
    NatveRendering,
    OpenScreen,
    InformationFlow,
    FloatIcon,
};

constexpr int numberOf(AdType type) {
    return static_cast<int>(type);
}
/// The enumerator's name, or its number when it has none. It is part of the stored counters' keys.
std::string nameOf(AdType type);
/// What analytics events call it.
std::string getAdName(AdType type);

/// Learns whether the advert was played to its end. It may be empty.
using AdCallback = std::function<void(bool)>;

/// One ad unit of one network.
struct AdDetail {
    std::string mAdPlat;
    /// The expected revenue per thousand views.
    double mAdUnitECPM = 0;
    /// Successful plays a day.
    int mAdUnitLimit = 0;
    AdType mAdUnitType = AdType::AD;
    std::string mAdAppID, mAdAppKey, mAdUnitID;
    AdType mPoolType = AdType::AD;

    // For banners.
    bool bottom = false;
    std::optional<std::string> bgColor, offsetX, offsetY;

    /// What the Android side hands back with every event about the unit.
    Json toJson(AdType poolType) const;
    std::string ToString() const;
};

/// The pools and the loaders' lists share their units.
using AdUnit = std::shared_ptr<AdDetail>;
using AdUnits = Table<AdUnit>;

/// Highest first.
void sortByEcpm(AdUnits& units);
/// Names a unit by the two values that its events carry.
std::string unitKey(std::string_view plat, std::string_view unit);

}  // namespace ember::NAdModule
