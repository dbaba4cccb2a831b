#pragma once

#include "services/ads/loaders/ILoader.h"

namespace ember::NAdModule {

/// The network whose units are given up sooner, and whose pools ask again without a wait.
constexpr std::string_view huaweiNetwork = "huaweiad";

/// Loads and shows the units that pay best first.
class Loader_ECPM : public ILoader {
public:
    AdUnits getNextLoadItems(AdType pool) override;
    AdUnit getNextReadyAd(AdType pool) override;
    bool NeedCacheNext(AdType pool) override;
    bool CheckCanLoadAd(AdType pool) override;
    void printStatus(AdType pool) override;

private:
    bool checkCanLoad(AdType pool, const AdUnit& unit);
    bool checkIsFailTimeLimit(AdType pool, const AdDetail& unit) const;
    std::string statusOf(AdType pool, const AdUnit& unit);
};

}  // namespace ember::NAdModule
