/*
 * Holds the game while a rewarded video is requested and played, then pays the reward or shows why
 * there is none. `PlayVideo` starts the hold, and the answer from `ZELSDK` ends it through
 * `reward` or `refuse`; without an answer, `onFrame` ends it after the timeout. All of them share
 * `secondsWaited`, whose being set means that this code holds one pause.
 */
#include "services/video/VideoPlayManager.h"

#include <optional>

#include "core/state/Data.h"
#include "core/time/TimeScaleTool.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Registry.h"
#include "services/FlagText.h"
#include "services/sdk/ZELSDK.h"

namespace ember {
namespace {

/// While the game stands still for a video: for how long it has. The video holds one count of the counted pause
/// meanwhile, so that a screen that gives back its own pause under the video does not set the game running.
Static<std::optional<double>> secondsWaited;

// A second video during a wait sets the clock back to 0 but takes no second pause, because
// `resumeGame` gives back just one.
void holdGame() {
    if (!std::exchange(*secondsWaited, 0)) TimeScaleTool::SetPause(true);
    Data::self->SetBgAudioVolume(0);
}

void resumeGame() {
    // Does nothing when no wait is on, so an answer that comes after the timeout does not give the
    // pause back twice.
    if (!std::exchange(*secondsWaited, std::nullopt)) return;
    TimeScaleTool::SetPause(false);
    Data::self->SetBgAudioVolume(Data::self->saveIsMusic ? 1 : 0);
}

void reward(const Action& videoOverAction) {
    guarded("VideoPlayManager::PlayVideo", videoOverAction);
    resumeGame();
}

void refuse(const char* tip) {
    resumeGame();
    UiMgr::self->tipPanel->SetTip(tip);
}

}  // namespace

REGISTER_COMPONENT(VideoPlayManager)

void VideoPlayManager::onCreate() {
    Console::log("here111111");
    object().keepAcrossLevels();
    ReadData();
}

void VideoPlayManager::onFrame() {
    std::optional<double>& waited = *secondsWaited;
    // The condition itself adds the frame's time, and its order keeps background frames out: 89.99
    // seconds and a frame of 0.02 make 90.01, and the game goes on.
    if (waited && !isInBackground_ && (*waited += Clock::unscaledDeltaTime()) >= answerTimeout) resumeGame();
}

void VideoPlayManager::PlayVideo(int position, Action videoOverAction) {
    Console::log(
        concat("haveVideo:", flagText(haveVideo()), " GetPanelRemainVideoTimes", GetPanelRemainVideoTimes(position)));
    holdGame();
    if (Platform::isEditor()) return reward(videoOverAction);

    // The callback captures by value, since the answer may come after this call has returned.
    ZELSDK::ShowAdAndVideo(position, [=](bool ok, PushType /*type*/, AdPlayResultCode code, int remainTime) {
        switch (code) {
            case AdPlayResultCode::成功: ReduceRemainTimes(position); return reward(videoOverAction);
            case AdPlayResultCode::跳过: return refuse("看完视频才能领取钻石！");
            case AdPlayResultCode::上限: return refuse("今天观看视频次数已达上限，请明天再来！");
            default:
                Console::error(
                    concat("失败原因", flagText(ok), "+Video+", nameOf(code), "+", remainTime, "+", position));
                return refuse("当前视频播放失败，请稍后再试！");
        }
    });
}

void VideoPlayManager::ReadData() {
    const std::string stored = Prefs::getString(SAVE_VIDEO);
    // Starting from an empty table keeps a repeated read from appending to the old counters. A
    // slot that cannot be parsed counts as 0, which keeps the later ones in their places.
    remainNum = stored.empty() ? MAX_NUM_EVERY : Table<int>();
    if (stored.empty()) return;
    for (const std::string& slot : split(stored, '_')) remainNum->push_back(parseInt(slot).value_or(0));
}

void VideoPlayManager::SaveData() {
    std::string text;
    // The separator is left out only while the text is empty, so {0, 10, 10} becomes "0_10_10". An
    // empty table gives an empty text, which `ReadData` takes for the defaults.
    for (const int count : *remainNum) text += concat(text.empty() ? "" : "_", count);
    Prefs::setString(SAVE_VIDEO, text);
}

void VideoPlayManager::ClearData() {
    remainNum = MAX_NUM_EVERY;
    SaveData();
}

}  // namespace ember
