#pragma once

#include "core/tweens/TweenBehaviour.h"

namespace ember {

/// Scales its object from its first size to another.
class DoScale : public TweenBehaviour {
public:
    Vec3 ScaleV3;
    double Time = 1;
    bool IsLoop = false;
    LoopType _LoopType = LoopType::Restart;
    bool isUnscaled = false;
    SCENE_FIELDS(ScaleV3, Time, IsLoop, _LoopType, isUnscaled)

    Vec3 InitV3;

    void onCreate() override { InitV3 = object().localScale(); }
    void onEnable() override;
};

}  // namespace ember
