/*
 * Decides whether an advert may be shown, shows it and brings its result back to the caller. A
 * request runs through judge, then show, then logRequest, and its Exit supplies both the log tag
 * and the returned status. The result arrives later as a PlayResultEvent, whose unit leads through
 * callMap to the waiting callback. Play locks and request times are kept per pool, callbacks and
 * positions per ad unit. Call init before the first request, since it subscribes to the results
 * and loads the configuration.
 */
#include "services/ads/ShowGate.h"

#include <map>

#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemTime.h"
#include "services/ads/BannerController.h"
#include "services/ads/bridge/Handler.h"
#include "services/ads/bridge/LoadEvents.h"
#include "services/ads/bridge/LogHelper.h"
#include "services/ads/bridge/Plat.h"
#include "services/ads/config/AdHelper.h"
#include "services/ads/config/PushDataManager.h"
#include "services/ads/loaders/LoaderManager.h"

namespace ember::NAdModule::__InternalHelper {
namespace {

using PlatManager::CurrentPlat;

constexpr int playLockMilliseconds = 3000;

/// How a request ended; the tag is its name in the logs.
struct Exit {
    std::string_view tag;
    AdStatus status = AdStatus::ERROR;
    // Compares the tag as well, which is what separates `shown` from `locked`: both carry the
    // status PLAYING.
    bool operator==(const Exit&) const = default;
};

constexpr Exit noData{"no_data", AdStatus::NO_CONFIG};
constexpr Exit locked{"playing", AdStatus::PLAYING};
constexpr Exit overLimit{"limit", AdStatus::PALY_TIMES_LIMIT};
constexpr Exit vip{"vip", AdStatus::VIP};
constexpr Exit noCoverParam{"no_advance", AdStatus::NO_ADVANCE};
constexpr Exit lostRoll{"no_rate", AdStatus::RATE_SKIP};
constexpr Exit noneReady{"no_ready", AdStatus::NO_READY};
constexpr Exit shown{"play", AdStatus::PLAYING};
constexpr Exit broken{"error", AdStatus::ERROR};

/// By detail key.
Static<std::map<std::string, AdCallback>> callMap;
/// Each pool's play lock.
Static<std::map<AdType, bool>> playStatusMap;
/// The whole second of each pool's last request.
Static<std::map<AdType, std::int64_t>> playResultLogMap;
/// By `unitKey`.
Static<std::map<std::string, int>> PosMap;
// The last exit that reached SendNQLog; requests left out there do not change it.
Static<Exit> lastSendAction;

bool winsRoll(const AdCoverParam& cover, int plays) {
    // At a push rate of 30, a roll of 30 wins and 31 loses.
    const int roll = Random::range(1, 101);
    const bool wins = roll <= cover.mPushRate;
    LogHelper::logI("位置", cover.position, " 今日已播放", plays, " / ", cover.maxPlayTimeOneDay, "次， ",
                    wins ? "概率通过" : "概率控制不播放插屏", roll, " -> ", cover.mPushRate, wins ? ", 播放插屏" : "");
    return wins;
}

/// The first rule that refuses the request, or `shown` if none does.
Exit judge(int position, AdType pool) {
    if (!PushDataManager::HasData()) return noData;
    // A pool that was never shown has no entry yet; the lookup adds one as false, which means
    // unlocked.
    if ((*playStatusMap)[pool]) return locked;

    // Without a cover parameter there is no daily limit to check. Videos and banners go on
    // regardless, while interstitials are refused further down.
    const std::optional<AdCoverParam> cover = PushDataManager::findConvertParam(position);
    const int plays = AdHelper::GetAdPlayedTimesToDayAtPosition(position);
    if (cover && plays > cover->maxPlayTimeOneDay) {
        LogHelper::logI("位置", position, " 今日播放次数已超过上限", plays, " / ", cover->maxPlayTimeOneDay,
                        "， 不播放广告");
        return overLimit;
    }
    // VIP, cover and roll concern interstitials alone, so a VIP player can still ask for rewarded
    // videos and banners.
    if (pool == AdType::AD) {
        if (VIP()) return vip;
        if (!cover) {
            LogHelper::logI("位置", position, " 没有配置高级选项， 不播放插屏");
            return noCoverParam;
        }
        // Rolled before readiness is checked, so a won roll can still end in noneReady.
        if (!winsRoll(*cover, plays)) return lostRoll;
    }
    if (LoaderManager::getReadyAd(pool)) return shown;
    LogHelper::logI("no ready");
    return noneReady;
}

/// False if the SDK was not reached.
bool show(const AdRequest& request, const AdUnit& unit) {
    const AdType pool = request.poolType;
    (*PosMap)[unitKey(unit->mAdPlat, unit->mAdUnitID)] = request.position;
    // The unit is shared with the pools and loaders, so these options stay on it until the next
    // show overwrites them. They must be set before ShowAd is given the unit.
    unit->bottom = request.bottom;
    unit->bgColor = request.bgColor;
    if (pool == AdType::Banner) BannerController::doCheckReplace(unit);

    // Leaving here sets no lock and keeps the unit in the ready list.
    if (!CurrentPlat().ShowAd(request.position, pool, *unit)) return false;
    // Only now, so that a show that fails leaves no callback behind. Its result is always a later message.
    (*callMap)[getAdDetailKey(*unit)] = request.callback;
    // Banners stay in the ready list after a show; with isCN set, units of the other pools are
    // taken out.
    if (PlatManager::isCN && pool != AdType::Banner) LoaderManager::removeReady(pool, unit);
    (*playStatusMap)[pool] = true;
    // The lock ends by time, not by the play result, so it opens even if no result comes. It
    // covers one pool: a video that has just started does not hold up an interstitial.
    GHandler::WaitForMillSeconds(playLockMilliseconds, [pool] { (*playStatusMap)[pool] = false; });
    return true;
}

// Exceptions end here, so a failing log call cannot change the status that showAd is about to
// return.
void logRequest(const AdRequest& request, Exit exit, const std::string& shownPlat) try {
    const std::string name = getAdName(request.poolType) + "Request", tag(exit.tag);
    CurrentPlat().SendFacebookLog(name, tag);
    CurrentPlat().SendFirebaseLog(name, tag);

    // A player who keeps tapping a button that has nothing to show makes one record, not one a tap.
    const auto now = static_cast<std::int64_t>(SystemTime::secondsSinceStart());
    // Stores the new time while it reads the old one, so skipped requests restart the count too.
    // If nothing is ready at seconds 10, 11 and 12, the last two are repeats; after a pause until
    // 14 the gap is 2 and a record is made again.
    const std::int64_t idleSeconds = now - std::exchange((*playResultLogMap)[request.poolType], now);
    const bool isRepeat = (*lastSendAction == locked || *lastSendAction == noneReady) && idleSeconds <= 1;
    // Affects only SendNQLog; the two logs above have already been sent.
    if (exit == noData || exit == noCoverParam || isRepeat) return;
    CurrentPlat().SendNQLog(shownPlat, request.poolType, request.position, name, tag);
    lastSendAction = exit;
} catch (const std::exception& error) {
    LogHelper::logE(error.what());
}

void onPlayResult(bool isPlayed, int /*position*/, const EventData& event) {
    LogHelper::logI("播放成功: ", event.unit);
    // The event carries only names, so the unit is looked up again to build the same key that show
    // used.
    const AdUnit unit = PushDataManager::findAdDetail(event.poolType, event.channel, event.unit);
    if (!unit) return;
    // Extracting removes the entry, so a callback runs at most once even if a result is reported
    // twice.
    const auto waiting = callMap->extract(getAdDetailKey(*unit));
    // The loaders must count the play whatever the caller does with it.
    if (waiting && waiting.mapped()) guarded("advert result", [&] { waiting.mapped()(isPlayed); });
}

}  // namespace

void init() {
    // Subscribed ahead of the editor check, so it holds there too, though the editor gets no
    // receiver object and no configuration.
    LoadEvents::events().PlayResultEvent.subscribe(onPlayResult);
    if (Platform::isEditor()) return;

    const Ref<Object> receiver = Object::create("__dynamic_event__");
    receiver->add<LoadEvents>();
    // The Android side needs the receiver's name to send its events, so it is set before the
    // configuration is loaded.
    CurrentPlat().setEventObjName(receiver->name);
    AdHelper::Instance().LoadADConfig();
}

AdStatus showAd(const AdRequest& request) {
    Exit exit;
    std::string shownPlat;
    try {
        exit = judge(request.position, request.poolType);
        if (exit == shown) {
            // judge has just found a ready unit in this pool, and nothing in between takes it
            // away.
            const AdUnit unit = LoaderManager::getReadyAd(request.poolType);
            if (show(request, unit)) {
                shownPlat = unit->mAdPlat;
            } else {
                exit = broken;
            }
        } else if (request.callback) {
            // Runs inside the try, so a callback that throws turns the refusal into `broken` and
            // the caller gets ERROR.
            request.callback(false);
        }
    } catch (const std::exception& error) {
        LogHelper::logE(error.what());
        exit = broken;
    }
    // Outside the try above, so failed requests are logged as well.
    logRequest(request, exit, shownPlat);
    return exit.status;
}

int getPos(std::string_view plat, std::string_view unit) {
    const auto known = PosMap->find(unitKey(plat, unit));
    // Position 0 is a valid answer too, so 0 does not prove that the unit was never shown.
    return known == PosMap->end() ? 0 : known->second;
}

std::string getAdDetailKey(const AdDetail& unit) {
    // Has the type in the middle, unlike unitKey: a video unit 17 of plat "net" gives
    // "net_Video_17" here and "net_17" there. The two are not interchangeable as map keys.
    return concat(unit.mAdPlat, "_", nameOf(unit.mAdUnitType), "_", unit.mAdUnitID);
}

bool VIP() {
    return Prefs::getInt("__ad_vip__") == 1;
}

}  // namespace ember::NAdModule::__InternalHelper
