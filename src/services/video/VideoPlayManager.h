#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The game's one way to a rewarded video. The game stands still and the music is silent while it plays.
class VideoPlayManager : public Component {
public:
    /// `position` is a negative placement number. `videoOverAction` runs once if the video was watched to its end.
    static void PlayVideo(int position, Action videoOverAction);

    // This build does not ration videos.
    static bool haveVideo() { return true; }
    static int GetPanelRemainVideoTimes(int /*pos*/) { return 100; }
    static void ReduceRemainTimes(int /*pos*/) {}
};

}  // namespace ember
