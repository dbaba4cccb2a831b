/*
 * Runs one melee attack by the clock of its parent body's animation. Enabling it arms the attack
 * and sets its strength, the frame step lands it once at the set point of the clip, and the clip's
 * end hides it.
 */
#include "battle/body/AttackParent.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(AttackParent)

void AttackParent::onCreate() {
    parentBiont = object().getInParents<Biont>();
}

void AttackParent::onEnable() {
    isWaitAttack = true;
    if (parentBiont->object().layer() == Data::self->enemyLayer) {
        curAttack = Combat::enemyAttack(attackBase, attackAddWithLevel);
    }
}

void AttackParent::onFrame() {
    const std::string clip = concat("Attack", attackI);
    // Landing is tested first: if one step jumps past both the landing time and the clip's end,
    // the hit still lands, and hiding waits for the next frame.
    if (isWaitAttack && parentBiont->hasReached(clip, attackWithAima)) {
        land();
    } else if (parentBiont->hasEnded(clip)) {
        hide();
    }
}

void AttackParent::land() {
    isWaitAttack = false;
    Combat::showAfresh(showObjs);
    if (const auto hero = Combat::heroInFront(*parentBiont, parentBiont->position(), attackDistance)) {
        hero->SetReceiveAttack(curAttack, parentBiont->object().rotation() * forceV3);
    }
}

}  // namespace ember
