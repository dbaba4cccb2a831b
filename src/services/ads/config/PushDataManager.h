#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/ads/AdDetail.h"

namespace ember::NAdModule {

/// How often adverts may be shown at one position.
struct AdCoverParam {
    int position = 0;
    /// The chance in percent that an interstitial is shown.
    int mPushRate = 0;
    /// One play more than this is let through; the server's numbers count on that.
    int maxPlayTimeOneDay = 0;

    static std::optional<AdCoverParam> Parse(const Json& json);
    std::string ToString() const;
};

using AdPools = std::map<AdType, AdUnits>;

/// The parsed configuration: the pools of ad units, and the rules of each position.
namespace PushDataManager {

void addConvertItem(const AdCoverParam& param);
std::optional<AdCoverParam> findConvertParam(int position);

void addAdPoolDatas(AdType pool, const AdUnits& units, std::string posControl);
void sort();
/// Empty when the pool has no such unit.
AdUnit findAdDetail(AdType pool, std::string_view plat, std::string_view unit);
/// -1 when it is not in the pool.
int findAdDetailIndex(AdType pool, const AdUnit& unit);
/// Whether there is a pool, even an empty one.
bool HasData();
AdPools copyAds();

}  // namespace PushDataManager
}  // namespace ember::NAdModule
