/*
 * Switches control and gravity off together and back on together, so a take needs a matching
 * release.
 */
#include "core/props/HeroHold.h"

#include "battle/hero/Player.h"
#include "engine/physics/Rigidbody.h"

namespace ember {

void HeroHold::take(Player& hero) {
    hero.curIsDisControl = true;
    hero.myRigidbody->useGravity = false;
    // Without gravity, any speed left over would keep the hero drifting.
    hero.myRigidbody->velocity = Vec3::zero;
}

void HeroHold::release(Player& hero) {
    hero.curIsDisControl = false;
    hero.myRigidbody->useGravity = true;
    hero.object().setRotation({});
    hero.isLookRight = true;
}

}  // namespace ember
