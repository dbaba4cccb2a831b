/*
 * Each enabling sets the angles saved in onCreate again, then spins from them to RotateV3.
 */
#include "core/tweens/DoRotate.h"

#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(DoRotate)

void DoRotate::onEnable() {
    object().setLocalEuler(InitV3);
    play(Tween::spinLocal(object(), InitV3, RotateV3, time), IsLoop, _looptype, isUnscaled);
}

}  // namespace ember
