/*
 * Hurts the hero, holds them still while the camera glides to a revive point, then sets them down
 * there and gives control back. The point is chosen at the moment of the fall, and the sequence
 * carries it through the waits.
 */
#include "core/props/Hole.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "core/camera/CameraMove.h"
#include "core/props/HeroHold.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Hole)

namespace {

constexpr double liftSeconds = 1;
constexpr double afterglowSeconds = 2;

void sendCameraAhead(CameraMove& rig, const Vec3& point) {
    // With the target cleared, the tween has the camera to itself; revive sets the target again on
    // landing.
    rig.lookTarget = nullptr;
    Tween::move(rig.object(), point + Vec3{rig.deepth, rig.heigh, rig.wide}, liftSeconds).ease(Ease::Linear);
}

}  // namespace

Vec3 Hole::GetReviveV3(const Vec3& playerV3) const {
    for (const Ref<Object>& point : points) {
        // Strictly ahead: with points at z 10, 40 and 70, a hero at 40 goes to 70, and one at 80
        // also gets 70 as the last.
        if (point->position().z > playerV3.z) return point->position();
    }
    // Without points the result is the world origin.
    return points.empty() ? Vec3::zero : points.back()->position();
}

void Hole::onHeroEnter(Ref<Player> hero) {
    hero->SetReceiveAttack(attackWithLevels[Data::self->curEnemyLevelI()], Vec3::zero);
    run(revive(hero, GetReviveV3(hero->position())));
}

Sequence Hole::revive(Ref<Player> player, Vec3 reviveV3) {
    HeroHold::take(*player);
    const Ref<CameraMove> rig = CameraMove::self;
    if (rig) sendCameraAhead(*rig, reviveV3);
    const Ref<Object> effect = Combat::spawn(reviveEffectObj, reviveV3);

    co_await seconds(liftSeconds);
    // Buying a hero after a fatal fall replaces the one who fell.
    if (!player) player = Player::self;
    if (player) {
        // Moved before the camera takes its target back and before gravity returns, so the hero
        // doesn't fall into the pit again.
        player->object().setPosition(reviveV3);
        if (rig) rig->lookTarget = player->object();
        HeroHold::release(*player);
    }

    co_await seconds(afterglowSeconds);
    if (effect) effect->hide();
}

}  // namespace ember
