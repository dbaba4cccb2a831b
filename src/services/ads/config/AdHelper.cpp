/*
 * Obtains the ad configuration and keeps the day's play counts. `LoadADConfig` asks the platform
 * layer, whose answer reaches `onConfigText`; that caches a fresh text or takes a stored one and
 * passes the JSON on to be parsed. When there is no text at all, it schedules another request. The
 * counts live in `DataHelper` under keys that contain the day, so a new day starts at zero without
 * a reset.
 */
#include "services/ads/config/AdHelper.h"

#include "engine/platform/Prefs.h"
#include "services/JsonExtension.h"
#include "services/ads/NAdsAPI.h"
#include "services/ads/bridge/Handler.h"
#include "services/ads/bridge/LogHelper.h"
#include "services/ads/bridge/Plat.h"
#include "services/ads/config/DataHelper.h"

namespace ember::NAdModule {
namespace {

using PlatManager::CurrentPlat;

constexpr const char* cachePreference = "ad_config_cache_pre";
constexpr int maxRequests = 3;
constexpr int retryMilliseconds = 30'000;

std::string fallbackConfig() {
    std::string text = Prefs::getString(cachePreference);
    LogHelper::logI("缓存中读取到配置:", text);
    if (!text.empty()) return text;

    text = CurrentPlat().GetDefaultAdConfig();
    LogHelper::logI("本地默认配置:", text);
    // Despite its name, this event marks the use of the built-in configuration; a cached one
    // returns above without it.
    if (!text.empty()) CurrentPlat().SendFirebaseLog("AdConfigCache", "");
    return text;
}

std::string positionKey(int position) {
    // Position 4 gives "position_4_" and then the day. `DataHelper::load` looks for the day
    // anywhere in a key, so it may stand last here and first in `GetUniqueKey`.
    return concat("position_", position, "_", AdHelper::GetDayKey());
}

}  // namespace

AdHelper& AdHelper::Instance() {
    return perGame<AdHelper>();
}

void AdHelper::LoadADConfig() {
    // Tested before the counter goes up: the first three calls find 0, 1 and 2 and go out, the
    // fourth finds 3 and reports "empty".
    if (mAdReloadTimes >= maxRequests) {
        LogHelper::logI("广告配置重复请求3次， 不再重复请求");
        reportConfigProblem("empty");
        return CurrentPlat().SendFirebaseLog("AdConfigFail", "");
    }
    ++mAdReloadTimes;
    LogHelper::logI("开始加载广告配置");
    CurrentPlat().GetAdConfig([this](const std::string& answer) { onConfigText(answer); });
}

void AdHelper::onConfigText(const std::string& answer) try {
    LogHelper::logI("从服务器获取到广告配置数据: ", answer);
    const bool isFresh = !answer.empty();
    if (isFresh) Prefs::setString(cachePreference, answer);
    const std::string text = isFresh ? answer : fallbackConfig();
    if (text.empty()) {
        LogHelper::logI("没有获取到广告控制参数， 间隔30秒重新请求");
        GHandler::WaitForMillSeconds(retryMilliseconds, [this] { LoadADConfig(); });
        return;
    }

    // Sent for a cached or built-in text too, and before the status is checked: it says that a
    // text was found, not that it was used.
    CurrentPlat().SendFirebaseLog("AdConfigSuccess", "");
    const Json config = JsonExtension::parseOrNull(text);
    if (JsonExtension::optInt(config, "status", 0) != 1) return;
    const std::optional<DateTime> serverTime = DateTime::parse(JsonExtension::optString(config, "dt"));
    // Only a fresh answer may set the clock, since a stored one carries an old time. It must
    // happen before the load, which uses the current day to decide which counters to drop.
    if (isFresh && serverTime) NAdsAPI::Now(*serverTime);
    DataHelper::load();
    ParseADConfig(config);
} catch (const std::exception& error) {
    LogHelper::logE(error.what());
    CurrentPlat().SendFirebaseLog("AdConfigEx", "");
    reportConfigProblem(concat("e1:", error.what()));
}

void AdHelper::reportConfigProblem(const std::string& message) {
    CurrentPlat().SendNQLog("AdConfig", AdType::Null, 0, message, "");
}

std::string AdHelper::GetDayKey() {
    return NAdsAPI::Now().dateText();
}

std::string AdHelper::GetUniqueKey(const AdDetail& unit) {
    return concat(GetDayKey(), "_pushitem_", nameOf(unit.mAdUnitType), "_", unit.mAdAppID, "_", unit.mAdUnitID);
}

int AdHelper::GetPushItemAlreadyPlayTimesToday(const AdDetail& unit) {
    return DataHelper::GetCount(GetUniqueKey(unit));
}

void AdHelper::AddPushItemAlreadyPlayTimesToday(const AdDetail& unit) {
    DataHelper::raise(GetUniqueKey(unit));
}

bool AdHelper::isPushItemHasPlayTimeToday(const AdDetail& unit) {
    // With a limit of 5, a count of 4 allows one more play and a count of 5 does not.
    return GetPushItemAlreadyPlayTimesToday(unit) < unit.mAdUnitLimit;
}

int AdHelper::GetAdPlayedTimesToDayAtPosition(int position) {
    return DataHelper::GetCount(positionKey(position));
}

void AdHelper::AddAdPlayedTimesToDayAtPosition(int position) {
    DataHelper::raise(positionKey(position));
}

}  // namespace ember::NAdModule
