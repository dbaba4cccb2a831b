#pragma once

#include "engine/base/Strings.h"
#include "services/ads/AdDetail.h"
#include "services/ads/config/DataHelper.h"

/// The configuration's numbers for the loaders. They are kept in the store.
namespace ember::NAdModule::LoaderSettings {

/// One of the settings that each pool has.
struct PerPool {
    static constexpr int fallback = 3;

    const char* configKey;
    const char* storeKey;

    int of(AdType pool) const { return DataHelper::GetInt(concat(storeKey, numberOf(pool)), fallback); }
    void set(AdType pool, int value) const { DataHelper::SetInt(concat(storeKey, numberOf(pool)), value); }
};

/// The failed loads after which a unit is given up.
constexpr PerPool retryTimes{"retryTimes", "retryTimes_"};
constexpr PerPool batchSize{"batchSize", "batchSize_"};
/// The ready and loading units that a pool aims for.
constexpr PerPool readyCacheSize{"cacheSize", "readyCacheSize_"};

/// The minutes after which a unit's failures are forgotten.
constexpr const char* resetDelay = "resetDelay";
constexpr int defaultResetDelay = 5;

}  // namespace ember::NAdModule::LoaderSettings
