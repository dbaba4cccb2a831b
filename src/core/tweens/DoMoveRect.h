#pragma once

#include "core/tweens/TweenBehaviour.h"

namespace ember {

/// Slides its rectangle evenly to a goal, and puts it back when disabled.
class DoMoveRect : public TweenBehaviour {
public:
    Vec3 GoalV3;
    double Time = 1;
    bool IsLoop = false;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    SCENE_FIELDS(GoalV3, Time, IsLoop, loopType, isUnscaled)

    Vec3 InitV3;

    void onCreate() override;
    void onEnable() override { slide(); }
    void onDisable() override;

protected:
    void slide();
};

/// The same after a wait, which is on scaled time even if the slide is not.
class DoMoveRectAppear : public DoMoveRect {
public:
    double delay = 0;
    SCENE_FIELDS_AFTER(DoMoveRect, delay)

    void onEnable() override;
};

}  // namespace ember
