/*
 * Moves loot to the hero and pays him on touch. CoinExplode throws it out, and onFrame then counts
 * the wait until endBurst lets it fly; SetCoinMove sends resting loot off directly. Two flags,
 * stayForMove and IsCanCoinMove, carry this state, and onEnable clears them because a pooled copy
 * may be used again.
 */
#include "battle/pickups/Loot.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Random.h"
#include "engine/render/Trail.h"

namespace ember {
namespace {

constexpr double burstSeconds = 0.5;
constexpr double flightSpeed = 25;
constexpr double leftBehindAt = 50;
constexpr float pickupVolume = 0.8F;

}  // namespace

void Loot::onEnable() {
    IsCanCoinMove = false;
    stayForMove = false;
    tempWaitTm = 0;
    setTrailOn(false);
}

// Tweens run on hidden objects, and this one would drag the next user of the copy back.
void Loot::onDisable() {
    burst_.kill();
}

void Loot::CoinExplode() {
    setTrailOn(true);
    stayForMove = true;
    tempWaitTm = 0;
    const double side = Random::range(0, 100) < 50 ? -1 : 1;
    const double sideways = side * Random::between(ExplodeRadiusMin, ExplodeRadiusMax);
    const double rise = Random::between(ExplodeHighMin, ExplodeHighMax);
    // The throw spreads along z, the axis on which onFrame measures what is left behind.
    burst_ = Tween::move(object(), position() + Vec3(0, rise, sideways), burstSeconds);
}

void Loot::SetCoinMove() {
    if (!stayForMove) IsCanCoinMove = true;
}

void Loot::onFrame() {
    const auto hero = Player::self;
    if (!hero) return;

    if (IsCanCoinMove) {
        flyTo(hero->bodyCenterV3);
    } else if (stayForMove) {
        if (tempWaitTm >= WaitForMoveTm) endBurst();
        tempWaitTm += TimeMgr::deltaTime();
    }
    if (position().z < hero->position().z - leftBehindAt) Pool::SetRecycleOrDestroy(object());
}

void Loot::flyTo(const Vec3& target) {
    const Vec3 way = target - position();
    // The step is capped by the distance left, so that it cannot overshoot: 0.02 seconds allow
    // 0.5, but at 0.3 away it moves 0.3.
    object().moveBy(way.normalized() * std::min(way.length(), flightSpeed * TimeMgr::deltaTime()));
}

void Loot::endBurst() {
    // A wait shorter than the burst would otherwise leave the tween pulling against the flight.
    burst_.kill();
    stayForMove = false;
    IsCanCoinMove = true;
}

// Uses stay, not enter, so that a hero already touching it when the wait ends still takes it.
void Loot::onTriggerStay(Collider& other) {
    const auto hero = Combat::heroOf(other);
    if (!hero || stayForMove) return;
    pay(*hero);
    Data::self->SetPlayEffectAC(coinAC, pickupVolume);
    Pool::SetRecycleOrDestroy(object());
}

void Loot::setTrailOn(bool isOn) {
    if (const auto trail = get<Trail>()) trail->setEnabled(isOn);
}

}  // namespace ember
