#pragma once

#include "engine/motion/Tween.h"

namespace ember {

/// A component that plays one tween of its own object for as long as it is enabled.
class TweenBehaviour : public Component {
public:
    Tween tweener;

    void onDisable() override { tweener.kill(); }

protected:
    void play(const Tween& tween, bool isLoop, LoopType loopType, bool isUnscaled = false) {
        tweener = tween.loops(isLoop ? Tween::forever : 1, loopType).unscaled(isUnscaled);
    }
};

}  // namespace ember
