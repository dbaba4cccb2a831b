#pragma once

#include "engine/base/PerGame.h"
#include "engine/scene/Component.h"

namespace ember {

/// The game's one way to a rewarded video. The game stands still and the music is silent while it plays.
class VideoPlayManager : public Component {
public:
    /// Real seconds in the foreground after which the game goes on without an answer. A later success still pays.
    static constexpr double answerTimeout = 90;

    /// `position` is a negative placement number. `videoOverAction` runs once if the video was watched to its end.
    static void PlayVideo(int position, Action videoOverAction);

    // This build does not ration videos: the counters are kept, but nothing counts them down.
    static constexpr const char* SAVE_VIDEO = "video";
    static inline const Table<int> MAX_NUM_EVERY = {0, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    static inline Static<Table<int>> remainNum;

    static bool haveVideo() { return true; }
    static int GetPanelRemainVideoTimes(int /*pos*/) { return 100; }
    static void ReduceRemainTimes(int /*pos*/) {}
    static void ReadData();
    static void SaveData();
    static void ClearData();

    void onCreate() override;
    void onFrame() override;
    void onApplicationPause(bool isPaused) override { isInBackground_ = isPaused; }

private:
    bool isInBackground_ = false;
};

}  // namespace ember
