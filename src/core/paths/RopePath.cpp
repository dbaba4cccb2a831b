/*
 * Watches the gaps between neighbouring points for the hero, then tows them to the end as a child
 * of a moving point. movePointTF tells the two states apart: empty means watching, set means a
 * ride is on. While riding, holdHero switches gravity so that jumps still work, and endRide undoes
 * it all and lets the rope watch again.
 */
#include "core/paths/RopePath.h"

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT_AS(RopePath, "QZ.GuideLine.RopePath")

void RopePath::onFrame() {
    if (!movePointTF) {
        watchForHero();
    } else if (rider_) {
        holdHero(*rider_);
    }
}

void RopePath::watchForHero() {
    if (!Player::self) return;
    for (int next = 1; next < pathPointTFs.count(); ++next) {
        const Vec3 from = pathPointTFs[next - 1]->position(), to = pathPointTFs[next]->position();
        // The first segment that meets the hero wins, and `next` is the point at its far end.
        if (const auto hit = Physics::linecast(from, to, Data::self->playerLayerMask)) {
            startRide(*Player::self, hit->point, next);
            return;
        }
    }
}

void RopePath::startRide(Player& hero, const Vec3& from, int nextPointI) {
    Table<Vec3> points = pointsFrom(nextPointI);
    // A catch between points 1 and 2 of a five-point rope travels from the hit point through 2, 3
    // and 4.
    points.insert(points.begin(), from);
    movePointTF = makeMovePoint(from);
    SetPathMove(movePointTF, points).onComplete([rope = Ref(this)] { rope->endRide(); });

    rider_ = hero;
    hero.object().setParent(movePointTF);
    hero.SetOnRopeState(true);
}

/// The hero may jump up from the rope, and hangs from it again on the way down.
void RopePath::holdHero(Player& hero) const {
    // While the head is above the moving point, the jump is left to physics.
    if (hero.headV3.y > movePointTF->position().y) return;
    Rigidbody& body = *hero.myRigidbody;
    // Coming down, the hero is stopped and hangs without gravity; going up, gravity returns so
    // that the jump can fall back.
    if (body.velocity.y < 0) {
        body.useGravity = false;
        body.velocity = Vec3::zero;
        hero.SetJumpNum(1);
    } else if (body.velocity.y > 0) {
        body.useGravity = true;
    }
}

void RopePath::endRide() {
    if (const Ref<Player> hero = std::exchange(rider_, nullptr)) {
        hero->object().setParent(nullptr);
        hero->SetOnRopeState(false);
        hero->myRigidbody->useGravity = true;
    }
    // Done after the hero has been unparented, so they are not a child of what is destroyed.
    std::exchange(movePointTF, nullptr)->destroy();
}

}  // namespace ember
