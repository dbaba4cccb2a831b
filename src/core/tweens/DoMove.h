#pragma once

#include "core/tweens/TweenBehaviour.h"

namespace ember {

/// Moves its object by an offset from where it first stood.
class DoMove : public TweenBehaviour {
public:
    Vec3 addLocalMoveV3;
    double time = 1;
    bool isLoop = false;
    LoopType _looptype = LoopType::Yoyo;
    SCENE_FIELDS(addLocalMoveV3, time, isLoop, _looptype)

    Vec3 initLocalPositionV3;

    void onCreate() override { initLocalPositionV3 = object().localPosition(); }
    void onEnable() override;
};

}  // namespace ember
