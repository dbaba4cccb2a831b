/*
 * Tracks each ad unit of a pool through its load. A unit enters `Loadings` when it is requested,
 * and `loadResult` takes it out again: a success clears its failure count, a failure raises the
 * count and parks the unit in `Fails` for 30 seconds. `Readys` is filled separately through
 * `addReady`, so whoever receives a success must call both. `ResetFailStatus` has to be run from
 * time to time, since it lets go of counts that no later success has cleared.
 */
#include "services/ads/loaders/ILoader.h"

#include "engine/base/Console.h"
#include "engine/platform/SystemTime.h"
#include "services/ads/bridge/Handler.h"
#include "services/ads/config/AdHelper.h"
#include "services/ads/config/LoaderSettings.h"
#include "services/ads/loaders/LoaderManager.h"

namespace ember::NAdModule {
namespace {

using LoaderManager::notifyLog;

// The log text in `holdBack` spells out these 30 seconds, so change both together.
constexpr int holdMilliseconds = 30'000;

std::string failureKey(const AdDetail& unit) {
    return unitKey(unit.mAdPlat, unit.mAdUnitID);
}

bool removeFirst(AdUnits& units, const AdUnit& unit) {
    const int index = units.indexOf(unit);
    if (index >= 0) units.erase(units.begin() + index);
    return index >= 0;
}

}  // namespace

// The configuration is copied on first use, and the copy is tried again at each call while it is
// still empty.
const AdUnits& ILoader::Items(AdType pool) {
    static const AdUnits none;
    if (_items.empty()) _items = PushDataManager::copyAds();
    return _items.contains(pool) ? _items[pool] : none;
}

void ILoader::addReady(AdType pool, const AdUnit& unit) {
    // A second answer for one load must not let the unit be shown twice.
    if (isInReadyList(pool, unit) || !AdHelper::isPushItemHasPlayTimeToday(*unit)) return;
    Readys[pool].push_back(unit);
    // `getNextReadyAd` takes the front of this list, so the order must be restored after each
    // insertion.
    sortByEcpm(Readys[pool]);
}

bool ILoader::RemoveReady(AdType pool, const AdUnit& unit) {
    removeFirst(Readys[pool], unit);
    return !Readys[pool].empty();
}

void ILoader::AddLoading(AdType pool, const AdUnit& unit) {
    if (!isInLoadings(pool, unit)) Loadings[pool].push_back(unit);
}

void ILoader::loadResult(bool isLoaded, AdType pool, const AdUnit& unit) {
    // A null unit comes from an answer that matches no configured unit; there is no state to
    // update for it.
    if (!unit) return;
    failTimeMap.erase(unit);
    removeFirst(Loadings[pool], unit);

    const std::string key = failureKey(*unit);
    const std::string kind = concat("[", nameOf(pool), ", ", nameOf(unit->mAdUnitType), "]");
    if (isLoaded) {
        LoadFailTimesMap.erase(key);
        notifyLog(concat(key, ", 加载成功", kind, "， 清除失败次数"));
        removeFirst(Fails[pool], unit);
    } else {
        // A missing key starts at 0, so the first failure logs 1.
        notifyLog(concat(key, ", 加载失败", kind, "， 当前失败次数为: ", ++LoadFailTimesMap[key]));
        holdBack(pool, unit);
    }
}

void ILoader::holdBack(AdType pool, const AdUnit& unit) {
    failTimeMap[unit] = SystemTime::now().wholeSeconds();
    Fails[pool].push_back(unit);
    GHandler::WaitForMillSeconds(holdMilliseconds, [this, pool, unit] {
        // A success or `ResetFailStatus` may have taken the entry out during the wait.
        if (!removeFirst(Fails[pool], unit)) return;
        notifyLog(concat("[", nameOf(unit->mAdUnitType), ", ", unit->mAdUnitID, "]失败30s, 被移除失败列表"));
    });
}

int ILoader::GetResetDelay() {
    return DataHelper::GetInt(LoaderSettings::resetDelay, LoaderSettings::defaultResetDelay);
}

void ILoader::ResetFailStatus() {
    const std::int64_t delaySeconds = std::int64_t{GetResetDelay()} * 60;
    // A delay of zero or less switches the reset off.
    if (delaySeconds <= 0) return;
    // By the pools' order, which is the same in every run.
    for (const auto& [pool, units] : _items) {
        // A pool that still has something ready or loading keeps its failure counts.
        if (readyOrLoading(pool) > 0) continue;
        for (const AdUnit& unit : units) {
            if (!failTimeMap.contains(unit)) continue;
            // With a delay of 5 minutes, a failure at second 1000 is kept until second 1299 and
            // forgotten from 1300 on.
            if (SystemTime::now().wholeSeconds() - getLastLoadFailTime(unit) < delaySeconds) continue;
            failTimeMap.erase(unit);
            LoadFailTimesMap.erase(failureKey(*unit));
            removeFirst(Fails[pool], unit);
            Console::log("可重新加载: " + failureKey(*unit));
        }
    }
}

int ILoader::getLoadFailTimes(const AdDetail& unit) const {
    const auto counted = LoadFailTimesMap.find(failureKey(unit));
    return counted == LoadFailTimesMap.end() ? 0 : counted->second;
}

std::int64_t ILoader::getLastLoadFailTime(const AdUnit& unit) const {
    return failTimeMap.contains(unit) ? failTimeMap.at(unit) : 0;
}

}  // namespace ember::NAdModule
