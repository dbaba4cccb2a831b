#pragma once

#include "core/tweens/TweenBehaviour.h"

namespace ember {

/// Turns its object from its first angles to others, through whole turns if they lie that far off.
class DoRotate : public TweenBehaviour {
public:
    Vec3 RotateV3;
    double time = 1;
    bool IsLoop = false;
    LoopType _looptype = LoopType::Restart;
    bool isUnscaled = false;
    SCENE_FIELDS(RotateV3, time, IsLoop, _looptype, isUnscaled)

    Vec3 InitV3;

    void onCreate() override { InitV3 = object().localEuler(); }
    void onEnable() override;
};

}  // namespace ember
