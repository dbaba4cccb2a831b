/*
 * Runs the load cycle of the ad pools on one shared loader. `startInit` subscribes the handlers
 * and calls `startLoad` for each pool; `startLoad` requests a batch, marks its units as loading
 * and gives each a 60 second timeout. An answer or a timeout ends the load through `loadResult`
 * and may start the next one, until `NeedCacheNext` says the pool is full. Reported plays are
 * counted and can take the unit out of the ready list, and a closed ad asks for a refill.
 */
#include "services/ads/loaders/LoaderManager.h"

#include <map>

#include "engine/base/Console.h"
#include "services/FlagText.h"
#include "services/ads/BannerController.h"
#include "services/ads/bridge/Handler.h"
#include "services/ads/bridge/LoadEvents.h"
#include "services/ads/bridge/LogHelper.h"
#include "services/ads/bridge/Plat.h"
#include "services/ads/config/AdHelper.h"
#include "services/ads/config/VideoEvents.h"
#include "services/ads/loaders/Loader_ECPM.h"

namespace ember::NAdModule::LoaderManager {
namespace {

using PlatManager::CurrentPlat;

constexpr int loadTimeoutMilliseconds = 60'000;
constexpr int retryMilliseconds = 60'000;
constexpr int resetMilliseconds = 60'000;

// By unit ID. An entry lives from the request until the answer or the timeout.
Static<std::map<std::string, Timer>> loadTimeoutTimers;

// The functions here see only the `ILoader` interface; the concrete strategy is chosen at this one
// spot.
ILoader& mLoader() {
    return perGame<Loader_ECPM>();
}

// The result may be null, so both callers test it before they use it.
AdUnit unitOf(const EventData& event) {
    return PushDataManager::findAdDetail(event.poolType, event.channel, event.unit);
}

std::string labelOf(const AdDetail& unit) {
    return concat("[", unit.mAdPlat, ", ", nameOf(unit.mAdUnitType), ", ", unit.mAdUnitID, "]");
}

std::string problemOf(const EventData& event) {
    return concat(event.code, "_", event.message);
}

void sendRecord(const EventData& event, int position, const std::string& message) {
    CurrentPlat().SendNQLog(event.channel, event.poolType, position, message, event.unit);
}

// The callback keeps only the pointer `tag` for a minute, so pass a string literal. Whether the
// pool still needs a load is asked again when `startLoad` runs.
void loadLater(AdType pool, const char* tag) {
    GHandler::WaitForMillSeconds(retryMilliseconds, [pool, tag] { startLoad(pool, tag); });
}

void onTimeout(AdType pool, const AdUnit& unit) {
    // The answer may have come while this waited in the handler's queue.
    if (!mLoader().isInLoadings(pool, unit)) return;
    notifyLog(labelOf(*unit) + " 加载超时， 尝试下一家加载");
    // A timeout counts as a failure. It must be booked before `startLoad`, because it frees the
    // unit's place in the pool and bars the unit for 30 seconds, so that the new batch turns to
    // other units.
    mLoader().loadResult(false, pool, unit);
    loadTimeoutTimers->erase(unit->mAdUnitID);
    startLoad(pool, "startLoad > wait60 > timeout");
}

void cancelTimeout(const AdDetail& unit, bool isLoaded) {
    const auto running = loadTimeoutTimers->extract(unit.mAdUnitID);
    // No entry is left when the timeout came before the answer.
    if (!running) return;
    notifyLog(concat(labelOf(unit), ", 加载结果", flagText(isLoaded), " 取消加载超时等待"));
    running.mapped().stop();
}

void refillAfter(const EventData& event) {
    const AdType pool = event.poolType;
    // An answer for this pool starts no further load, whether it was a success or a failure.
    if (pool == AdType::OpenScreen) return notifyLog("开屏广告不尝试重新加载");
    if (!mLoader().NeedCacheNext(pool)) return notifyLog(concat("广告池", nameOf(pool), ", 不需要加载广告"));
    if (mLoader().CheckCanLoadAd(pool)) return startLoad(pool, "startInit > loadCB > NeedCacheNext > CheckCanLoadAd");

    notifyLog("当前没有可以加载的广告， 等1分钟之后进行重新尝试");
    if (event.channel == huaweiNetwork) return startLoad(pool, "startInit > loadCB > huaweiad");
    loadLater(pool, "startInit > loadCB > wait60");
}

void onLoadResult(bool isLoaded, const EventData& event) {
    const AdUnit unit = unitOf(event);
    // A success for a unit that the configuration doesn't know is recorded like a failure, and
    // nothing becomes ready.
    if (!unit || !isLoaded) {
        sendRecord(event, 0, problemOf(event));
    } else {
        // A success that arrives after the timeout is still used: `addReady` doesn't ask whether
        // the unit was loading, and `loadResult` then clears the failure count.
        mLoader().addReady(event.poolType, unit);
        event.poolType == AdType::Banner ? BannerController::onBannerLoaded() : sendRecord(event, 0, "loaded");
    }
    if (unit) cancelTimeout(*unit, isLoaded);
    // Must come before `refillAfter`, or a unit just loaded would count twice. With a cache size
    // of 2 it would be ready and loading at once, 1 + 1 = 2, and the refill would stop with one
    // unit in stock.
    mLoader().loadResult(isLoaded, event.poolType, unit);
    refillAfter(event);
    mLoader().printStatus(event.poolType);
}

void reportPlay(bool isCounted, int position, const EventData& event) {
    const std::string name = getAdName(event.poolType) + (isCounted ? "PlaySuccess" : "PlayFail");
    CurrentPlat().SendFirebaseLog(name, event.channel);
    // The channel goes out twice, first as the parameter of the plain event and then as part of a
    // name of its own, such as one ending in "PlaySuccess_huaweiad".
    CurrentPlat().SendFirebaseLog(concat(name, "_", event.channel), "");
    CurrentPlat().SendFacebookLog(name, event.channel);
    sendRecord(event, position, isCounted ? "1" : problemOf(event));
}

void onPlayResult(bool isPlayed, int position, const EventData& event) {
    const AdType pool = event.poolType;
    const AdUnit unit = unitOf(event);
    // A play of an unknown unit is reported as failed even if `isPlayed` is true, and then touches
    // no counters.
    reportPlay(unit && isPlayed, position, event);
    if (!unit) return mLoader().printStatus(pool);

    if (isPlayed) {
        VideoEvents::sendEventLogs(pool);
        AdHelper::AddAdPlayedTimesToDayAtPosition(position);
        AdHelper::AddPushItemAlreadyPlayTimesToday(*unit);
    }
    // This doesn't depend on `isPlayed`: a unit whose play failed leaves the ready list too.
    // Banner units stay in it.
    if (!PlatManager::isCN && pool != AdType::Banner) removeReady(pool, unit);
    notifyLog(concat("[", nameOf(pool), ", ", unit->mAdPlat, ", ", unit->mAdUnitID, ", ", unit->mAdUnitECPM,
                     "] 播放成功, 已播放次数为: ", AdHelper::GetPushItemAlreadyPlayTimesToday(*unit), " / ",
                     unit->mAdUnitLimit));
    mLoader().printStatus(pool);
}

void onShow(int position, const EventData& event) {
    sendRecord(event, position, getAdName(event.poolType));
}

void onClose(int /*position*/, const EventData& event) {
    // The refill starts only if there is room, so the shown unit must have left the ready list by
    // now.
    if (event.poolType == AdType::OpenScreen || !mLoader().NeedCacheNext(event.poolType)) return;
    startLoad(event.poolType, "startInit > CloseEvent NeedCacheNext");
}

}  // namespace

// Call it once: each call starts another repeating reset and subscribes the handlers again.
void startInit() {
    GHandler::repeat(resetMilliseconds, [] {
        Console::log("重置广告失败状态");
        mLoader().ResetFailStatus();
    });

    // Subscribed before the first loads, so that no early answer is missed.
    LoadEvents::Events& events = LoadEvents::events();
    events.LoadResultEvent.subscribe(onLoadResult);
    events.PlayResultEvent.subscribe(onPlayResult);
    events.ShowEvent.subscribe(onShow);
    events.CloseEvent.subscribe(onClose);

    // Relies on the pools' numbers running without a gap from `AD` to `FloatIcon`. A pool numbered
    // outside that range gets no first load here.
    for (int pool = numberOf(AdType::AD); pool <= numberOf(AdType::FloatIcon); ++pool) {
        startLoad(AdType{pool}, "startInit");
    }
}

void startLoad(AdType pool, std::string_view tag) {
    const std::string name = nameOf(pool);
    Console::log(concat("[", tag, "]开始加载广告池: ", name));
    // No retry is planned on this path; the next attempt has to come from another event.
    if (!mLoader().NeedCacheNext(pool)) return notifyLog(concat("当前不需要再缓存广告， 本次请求终止[", name, "]"));

    const AdUnits batch = mLoader().getNextLoadItems(pool);
    if (batch.empty()) {
        notifyLog(concat("当前没有可以缓存的广告版位， 本次请求终止[", name, "]， 等1分钟之后进行重新尝试"));
        return loadLater(pool, "startLoad > wait60 > no items");
    }
    for (const AdUnit& unit : batch) {
        // Calling an empty `std::function` would throw, hence the test.
        if (*LoadAdEvent) (*LoadAdEvent)(pool, *unit);
    }
    CurrentPlat().LoadAd(pool, batch);
    for (const AdUnit& unit : batch) {
        // From here the unit takes up a place in the pool and is kept out of further batches,
        // until `loadResult` ends its load.
        mLoader().AddLoading(pool, unit);
        (*loadTimeoutTimers)[unit->mAdUnitID] =
            GHandler::WaitForMillSeconds(loadTimeoutMilliseconds, [pool, unit] { onTimeout(pool, unit); });
    }
}

AdUnit getReadyAd(AdType pool) {
    return mLoader().getNextReadyAd(pool);
}

void removeReady(AdType pool, const AdUnit& unit) {
    mLoader().RemoveReady(pool, unit);
}

void notifyLog(const std::string& message) {
    if (*LogEvent) (*LogEvent)(message);
    LogHelper::logI(message);
}

}  // namespace ember::NAdModule::LoaderManager
