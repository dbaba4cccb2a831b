/*
 * Places a skill's effect objects at points of its owner's body and switches them on and off
 * together.
 */
#include "battle/skills/PlayerSkill.h"

#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(PlayerSkill)

void PlayerSkill::SetEffectsFollow() {
    for (const auto& [targetTF, followTF, localOffsetV3] : showEffects) {
        if (followTF) targetTF->setPosition(followTF->position() + targetTF->rotation() * localOffsetV3);
    }
}

void PlayerSkill::setEffectsShown(bool isShown) {
    // Placed before being shown, so that no effect appears at its old position.
    if (isShown) SetEffectsFollow();
    for (const ShowEffect& effect : showEffects) effect.targetTF->setActive(isShown);
}

}  // namespace ember
