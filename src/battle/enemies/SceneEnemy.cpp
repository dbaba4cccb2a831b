/*
 * Gives a placed enemy pushes and damage that hurtMultiple does not scale, with stepDeath
 * finishing its death.
 */
#include "battle/enemies/SceneEnemy.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(SceneEnemy)

void SceneEnemy::onFrame() {
    refreshBodyCenter();
    readAnimator();
    SetShadow();
    stepDeath();
}

void SceneEnemy::SetReceiveAttack(int attack, const Vec3& force, bool /*isCrit*/) {
    if (isDead) return;
    // Applied before the hit points are checked, so the killing hit pushes too.
    if (myRigidbody) myRigidbody->addImpulse(force);
    loseHp(attack);
    if (curHp <= 0) die();
}

}  // namespace ember
