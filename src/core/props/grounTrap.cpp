/*
 * Polls the hero's distance along z each frame for the kinds that burst or move on approach, and
 * leaves `elevatorD` to collisions. `istween` and `on` are never reset, so a piece moves once.
 */
#include "core/props/grounTrap.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(grounTrap)

void grounTrap::onFrame() {
    if (!Player::self || istween || trap_type == trapType::elevatorD) return;
    // Positive while the hero has yet to reach the trap. With the trap at z 100, a ground trap of
    // `R` 10 bursts beyond z 105; a mover of `R` 10 starts from z 90 to just under 100, and one of
    // `R` -5 from z 105 on.
    const double ahead = position().z - Player::self->position().z;
    if (trap_type == trapType::groundTrap) {
        if (-ahead > R / 2) burst();
    } else if (ahead <= R && (R <= 0 || ahead > 0)) {
        istween = true;
        Tween::moveLocal(object(), object().localPosition() + Diretion, speed).ease(Ease::InCubic);
    }
}

void grounTrap::burst() {
    Combat::spawn(boomEffect, position());
    Data::self->SetPlayEffectAC(destroyAC);
    object().destroy();
}

void grounTrap::onCollisionEnter(const Collision& collision) {
    if (trap_type != trapType::elevatorD || collision.collider.layer() != Data::self->playerLayer) return;
    if (!std::exchange(on, true)) run(giveWay());
}

Sequence grounTrap::giveWay() {
    co_await seconds(duration);
    Tween::move(object(), position() + Diretion, speed).ease(Ease::Linear);
}

}  // namespace ember
