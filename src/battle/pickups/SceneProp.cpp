/*
 * Hurts the hero on contact, with an attack read for the current enemy level. A hazard is removed
 * through SetDead, either after a touch, once the hero has passed it, or when called from outside,
 * as a bomb does.
 */
#include "battle/pickups/SceneProp.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "core/pool/Pool.h"
#include "core/pool/PoolSpawnSign.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

/// A hero who is further above it than this is in a fly section, and will come back down.
constexpr double sameLevelWithin = 100;

}  // namespace

REGISTER_COMPONENT(SceneProp)

void SceneProp::onEnable() {
    // The first enabling leaves the reading to onStart; later ones read again, as the level may
    // have changed since.
    if (isStarted) readAttack();
}

void SceneProp::onStart() {
    isStarted = true;
    readAttack();
}

void SceneProp::readAttack() {
    curAttack = attackWithLevels[Data::self->curEnemyLevelI()];
}

void SceneProp::onFrame() {
    if (!isAutoDead || !Player::self) return;
    const Vec3 toHero = Player::self->position() - position();
    // With a distance of 20, a hero 25 ahead and 150 above does not remove it yet.
    if (toHero.z > autoDeadDistance && toHero.y <= sameLevelWithin) SetDead();
}

void SceneProp::onTriggerEnter(Collider& other) {
    const auto hero = Combat::heroOf(other);
    if (!hero) return;
    hero->SetReceiveAttack(curAttack, Vec3::zero);
    if (isTriggerDead) SetDead();
}

void SceneProp::SetDead() {
    Combat::spawn(dead.EffectObj, position());
    Data::self->SetPlayEffectAC(dead.AC);
    const Ref<Object> whole = dead.TF ? dead.TF : Ref<Object>(object());
    // Only what came from the pool, as a sign on it or a parent shows, goes back there.
    if (object().getInParents<PoolSpawnSign>()) {
        Pool::SetRecycleOrDestroy(whole);
    } else {
        whole->destroy();
    }
}

}  // namespace ember
