#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "services/ads/config/PushDataManager.h"

namespace ember::NAdModule {

/// Knows which units are loading, ready or failed. A derived class decides what to load and show next.
class ILoader {
public:
    virtual ~ILoader() = default;

    virtual AdUnits getNextLoadItems(AdType pool) = 0;
    /// Empty when none is ready.
    virtual AdUnit getNextReadyAd(AdType pool) = 0;
    virtual bool NeedCacheNext(AdType pool) = 0;
    virtual bool CheckCanLoadAd(AdType pool) = 0;
    virtual void printStatus(AdType pool) = 0;

    const AdUnits& Items(AdType pool);

    /// Only if it has plays left today and is not ready already.
    void addReady(AdType pool, const AdUnit& unit);
    /// Whether ready units remain.
    bool RemoveReady(AdType pool, const AdUnit& unit);
    void AddLoading(AdType pool, const AdUnit& unit);
    /// Ends the unit's load. A failed one is held back for a while.
    void loadResult(bool isLoaded, AdType pool, const AdUnit& unit);

    /// In minutes.
    static int GetResetDelay();
    /// Forgets the old failures of the units in pools that have run dry.
    void ResetFailStatus();

    bool isInLoadings(AdType pool, const AdUnit& unit) { return Loadings[pool].contains(unit); }
    bool isInFailList(AdType pool, const AdUnit& unit) { return Fails[pool].contains(unit); }
    bool isInReadyList(AdType pool, const AdUnit& unit) { return Readys[pool].contains(unit); }
    int getLoadFailTimes(const AdDetail& unit) const;
    /// In whole seconds of the local clock; 0 unless its last load failed.
    std::int64_t getLastLoadFailTime(const AdUnit& unit) const;

protected:
    int readyOrLoading(AdType pool) { return Readys[pool].count() + Loadings[pool].count(); }

    AdPools Readys;

private:
    void holdBack(AdType pool, const AdUnit& unit);

    AdPools _items, Fails, Loadings;
    std::map<AdUnit, std::int64_t> failTimeMap;
    std::map<std::string, int> LoadFailTimesMap;
};

}  // namespace ember::NAdModule
