/*
 * Each enabling starts again from the position saved in onCreate, so offsets don't add up.
 */
#include "core/tweens/DoMove.h"

#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(DoMove)

void DoMove::onEnable() {
    object().setLocalPosition(initLocalPositionV3);
    play(Tween::moveLocal(object(), initLocalPositionV3 + addLocalMoveV3, time), isLoop, _looptype);
}

}  // namespace ember
