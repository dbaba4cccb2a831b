/*
 * Decides which units of a pool to request and which to show, by holding the configured list
 * against the state kept in `ILoader`. `getNextLoadItems` and `CheckCanLoadAd` share the test
 * `checkCanLoad`, so the second is true just when the first would find something. `NeedCacheNext`
 * answers the separate question of whether the pool has room; `LoaderManager` asks it first.
 */
#include "services/ads/loaders/Loader_ECPM.h"

#include <algorithm>

#include "services/FlagText.h"
#include "services/ads/bridge/LogHelper.h"
#include "services/ads/config/AdHelper.h"
#include "services/ads/config/LoaderSettings.h"
#include "services/ads/loaders/LoaderManager.h"

namespace ember::NAdModule {

using namespace LoaderSettings;

AdUnits Loader_ECPM::getNextLoadItems(AdType pool) {
    AdUnits batch;
    for (const AdUnit& unit : Items(pool)) {
        if (!checkCanLoad(pool, unit)) continue;
        batch.push_back(unit);
        // Tested after the insertion, so a batch can hold one unit more than the cache size. With
        // a batch size of 3 and a cache size of 1, one unit passes both tests and the second ends
        // the loop.
        if (batch.count() >= batchSize.of(pool) || batch.count() > readyCacheSize.of(pool)) break;
    }
    LogHelper::logI(nameOf(pool),
                    batch.empty() ? " 广告池暂时没有可以缓存的广告" : " 存在可请求广告 " + batch[0]->mAdUnitID);
    return batch;
}

AdUnit Loader_ECPM::getNextReadyAd(AdType pool) {
    return Readys[pool].empty() ? nullptr : Readys[pool].front();
}

bool Loader_ECPM::NeedCacheNext(AdType pool) {
    // Without configured units the pool never asks for a load, so `startLoad` stops early and
    // plans no retry.
    if (Items(pool).empty()) return false;
    const bool holdsOnlyOne = pool == AdType::Banner || pool == AdType::OpenScreen;
    // Loading units count as stock, which keeps repeated calls from requesting too much: at a
    // cache size of 2, one ready and one loading unit are enough.
    return readyOrLoading(pool) < (holdsOnlyOne ? 1 : readyCacheSize.of(pool));
}

bool Loader_ECPM::CheckCanLoadAd(AdType pool) {
    return std::ranges::any_of(Items(pool), [&](const AdUnit& unit) { return checkCanLoad(pool, unit); });
}

bool Loader_ECPM::checkCanLoad(AdType pool, const AdUnit& unit) {
    const bool hasPlaysLeft = pool == AdType::Banner || AdHelper::isPushItemHasPlayTimeToday(*unit);
    const bool isIdle = !isInFailList(pool, unit) && !isInLoadings(pool, unit) && !isInReadyList(pool, unit);
    return hasPlaysLeft && isIdle && !checkIsFailTimeLimit(pool, *unit);
}

bool Loader_ECPM::checkIsFailTimeLimit(AdType pool, const AdDetail& unit) const {
    constexpr int huaweiRetryTimes = 2;
    // At a limit of 2 the second failure bars the unit. It stays barred after its 30 seconds in
    // the fail list, until its count is cleared, as `ResetFailStatus` does.
    return getLoadFailTimes(unit) >= (unit.mAdPlat == huaweiNetwork ? huaweiRetryTimes : retryTimes.of(pool));
}

void Loader_ECPM::printStatus(AdType pool) {
    const std::string name = nameOf(pool);
    if (Items(pool).empty()) return LoaderManager::notifyLog(concat("广告池 ", name, "没有广告配置数据"));

    std::string block = concat("\n\n\n>>>>>>>>>> 广告池 ", name, " 的当前状态开始 <<<<<<<<<<\n");
    for (const AdUnit& unit : Items(pool)) {
        block += concat("[", unit->mAdPlat, ", ", unit->mAdUnitID, ", ", unit->mAdUnitECPM, "] ", statusOf(pool, unit),
                        "\n");
    }
    if (Readys[pool].empty()) block += concat("广告池", name, "没有加载好的广告位\n");
    LoaderManager::notifyLog(concat(block, ">>>>>>>>>> 广告池 ", name, " 的当前状态结束 <<<<<<<<<<\n\n\n"));
}

std::string Loader_ECPM::statusOf(AdType pool, const AdUnit& unit) {
    if (isInReadyList(pool, unit)) return "缓存成功";
    if (isInLoadings(pool, unit)) return "缓存中";
    // Idle units end up here too; one that never failed shows a count of 0.
    return concat("失败: ", getLoadFailTimes(*unit), ", 失败列表? ", flagText(isInFailList(pool, unit)));
}

}  // namespace ember::NAdModule
