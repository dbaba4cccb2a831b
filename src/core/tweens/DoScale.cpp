/*
 * Each enabling sets the scale saved in onCreate again before tweening to ScaleV3.
 */
#include "core/tweens/DoScale.h"

#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(DoScale)

void DoScale::onEnable() {
    object().setLocalScale(InitV3);
    play(Tween::scale(object(), ScaleV3, Time), IsLoop, _LoopType, isUnscaled);
}

}  // namespace ember
