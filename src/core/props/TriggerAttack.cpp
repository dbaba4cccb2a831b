/*
 * Works out the zone's damage from its base and per-level increment when enabled and again when
 * started, then deals that stored value on entry.
 */
#include "core/props/TriggerAttack.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(TriggerAttack)

void TriggerAttack::takeLevel() {
    curAttack = Combat::enemyAttack(attackBase, addAttackWithLevel);
}

void TriggerAttack::onHeroEnter(Ref<Player> hero) {
    hero->SetReceiveAttack(curAttack, Vec3::zero);
}

}  // namespace ember
