/*
 * Breaks the door a set time after the hero first runs into it. The touch starts the bump and the
 * camera move; onFrame then adds up the time, spawns the debris, plays the sound and destroys the
 * door.
 */
#include "core/props/DoorAtt.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "core/camera/CameraMove.h"
#include "core/state/Data.h"
#include "engine/base/Clock.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(DoorAtt)

void DoorAtt::onHeroEnter(Ref<Player> hero) {
    // Later touches must not restart the bump.
    if (std::exchange(creatEffect, true)) return;
    if (CameraMove::self) CameraMove::self->cameraNear();
    hero->SetBumpState();
}

void DoorAtt::onFrame() {
    if (!creatEffect) return;
    tempCreatt += Clock::deltaTime();
    if (tempCreatt <= creatTime) return;
    Combat::spawn(Cullet, position());
    Data::self->SetPlayEffectAC(breakAC);
    object().destroy();
}

}  // namespace ember
