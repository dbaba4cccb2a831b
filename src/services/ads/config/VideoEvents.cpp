/*
 * Counts video and interstitial plays in the store and sends Firebase events at certain totals. A
 * play raises the count of its type, then the sum of both counts is checked; other ad types are
 * ignored.
 */
#include "services/ads/config/VideoEvents.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "services/ads/NAdsAPI.h"
#include "services/ads/bridge/Plat.h"
#include "services/ads/config/DataHelper.h"

namespace ember::NAdModule {
namespace {

constexpr const char* videoCount = "VideoSuccessCount";
constexpr const char* interstitialCount = "ScreenSuccessCount";

void sendMilestones(std::string_view prefix, int count) {
    // Each divisor is tested by itself, so one count can send several events: 6 sends those for 3
    // and 6, and 30 those for 3, 6 and 15.
    for (const int every : {3, 6, 9, 15}) {
        if (count % every == 0) PlatManager::CurrentPlat().SendFirebaseLog(concat(prefix, every), "");
    }
}

void countFirstDayVideo() {
    constexpr int videosOfAKeenViewer = 3;
    constexpr const char* isSent = "__VideoLike__Send__";
    // The raise stands first in the condition, so the count goes on growing after the event was
    // sent.
    if (DataHelper::raise("video_success_times__") < videosOfAKeenViewer || DataHelper::GetInt(isSent) == 1) return;
    DataHelper::SetInt(isSent, 1);
    PlatManager::CurrentPlat().SendFirebaseLog("VideoLike", "");
}

}  // namespace

void VideoEvents::sendEventLogs(AdType type) try {
    if (type == AdType::Video) {
        if (isFirstDay()) countFirstDayVideo();
        sendMilestones("VideoCount_", DataHelper::raise(videoCount));
    } else if (type == AdType::AD) {
        DataHelper::raise(interstitialCount);
    } else {
        return;
    }
    sendMilestones("AdCount_",
                   saturatingAdd(DataHelper::GetCount(videoCount), DataHelper::GetCount(interstitialCount)));
} catch (const std::exception&) {
    // Statistics must not keep the play from being counted.
}

bool VideoEvents::isFirstDay() {
    constexpr int secondsInADay = 86'400;
    // This is the first 24 hours, not the calendar day.
    return SystemTime::now().secondsSince(NAdsAPI::FirstInitTime()) <= secondsInADay;
}

}  // namespace ember::NAdModule
