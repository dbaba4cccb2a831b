/*
 * Takes stock of the hero's surroundings anew at each look: trigger volumes and enemy bullets
 * become landmarks, while rope spans and living enemies get lists of their own. Speeds are not
 * asked of the game but worked out by matching each thing with its place at the previous look. So
 * the public lists are emptied each time, while the last sightings are kept for one more look.
 */
#include "bot/Lookout.h"

#include <algorithm>

#include "battle/body/Bullet0.h"
#include "battle/enemies/FlyModeEnemy.h"
#include "battle/enemies/SceneEnemy.h"
#include "battle/hero/Player.h"
#include "battle/pickups/SceneProp.h"
#include "core/modes/AttackModeBegin.h"
#include "core/modes/FlySection.h"
#include "core/paths/RopePath.h"
#include "core/paths/Spring.h"
#include "core/props/DoorAtt.h"
#include "core/props/Hole.h"
#include "core/props/TriggerAttack.h"
#include "core/props/WinPoint.h"
#include "core/state/Data.h"
#include "engine/base/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"

namespace ember {
namespace {

constexpr double sight = 32;
constexpr Vec3 halfBody{0.4, 0.95, 0.4};
constexpr double berth = 0.2;
/// Whatever seems faster has been reused from the pool.
constexpr double fastestThing = 60;

template <class... Classes>
bool carries(const Object& object) {
    return (object.get<Classes>() || ... || false);
}

// The first match decides, so a hole that also does harm counts as a pit. The triggers of a dead
// enemy are not harm by the enemy test, but the later tests still apply to them.
std::optional<Landmark::Kind> kindOf(const Object& trigger) {
    using enum Landmark::Kind;
    if (carries<Hole>(trigger)) return Pit;
    if (carries<SceneProp, TriggerAttack>(trigger)) return Harm;
    if (const auto enemy = trigger.getInParents<Enemy>()) {
        if (!enemy->isDead && carries<SceneEnemy, FlyModeEnemy>(enemy->object())) return Harm;
    }
    if (const auto door = trigger.get<DoorAtt>(); door && !door->isBumped()) return Gate;
    if (const auto arena = trigger.get<AttackModeBegin>(); arena && !arena->isModeStart) return Gate;
    if (carries<Spring, WinPoint, FlySection>(trigger) || trigger.name == "PortalToNext") return Gate;
    return std::nullopt;
}

}  // namespace

bool Landmark::touches(const Vec3& feet, double seconds) const {
    // A gate counts only when the hero is well inside it.
    const double margin = kind == Kind::Harm ? berth : kind == Kind::Gate ? -berth : 0;
    return std::abs(center.z + velocity.z * seconds - feet.z) < reach.z + halfBody.z + margin &&
           std::abs(center.y + velocity.y * seconds - feet.y - halfBody.y) < reach.y + halfBody.y + margin;
}

void Lookout::look(const Player& hero) {
    elapsed_ = Clock::time() - std::exchange(time_, Clock::time());
    // Must come before the note functions, whose calls to track() search the earlier sightings and
    // fill the new ones.
    earlier_ = std::exchange(sightings_, {});
    landmarks.clear();
    ropes.clear();
    foes.clear();
    noteTriggers(hero.position());
    noteBulletsAndRopes(hero.position());
    noteFoes(hero.position());
}

void Lookout::noteTriggers(const Vec3& hero) {
    for (const auto& collider : Physics::overlapSphere(hero, sight, Data::self->triggerLayerMask)) {
        if (const auto kind = kindOf(collider->object())) note(*kind, *collider, collider->volume());
    }
}

void Lookout::noteBulletsAndRopes(const Vec3& hero) {
    for (Object* root : Object::roots()) {
        if (!root->isShown() || root->get<Canvas>()) continue;
        for (const auto& bullet : root->getAllInChildren<Bullet0>()) {
            if (bullet->selfType != Bullet::SelfType::Enemy || distance(bullet->position(), hero) > sight) continue;
            note(Landmark::Kind::Harm, *bullet, Volume::sphere(bullet->position(), bullet->attackRadius));
        }
        for (const auto& rope : root->getAllInChildren<RopePath>()) {
            const auto& points = rope->pathPointTFs;
            for (int i = 1; points.has(i); ++i) {
                const RopeSpan span{points[i - 1]->position(), points[i]->position()};
                // Keeps a span whose far end is still ahead of the hero and whose near end is
                // within sight, so the one the hero is under stays in.
                if (span.second.z > hero.z && span.first.z < hero.z + sight) ropes.push_back(span);
            }
        }
    }
}

void Lookout::noteFoes(const Vec3& hero) {
    for (const auto& collider : Physics::overlapSphere(hero, 2 * sight, Data::self->enemyLayerMask)) {
        if (const auto body = collider->get<Biont>(); body && body->isLive() && !body->isDead) {
            foes.push_back({body, track(*body)});
        }
    }
    std::ranges::sort(foes, {}, [&](const Foe& foe) { return distance(foe.body->position(), hero); });
}

void Lookout::note(Landmark::Kind kind, Component& what, const Volume& volume) {
    // Tracked before the lane test, so that something drifting in from the side already has a
    // known speed when it enters the lane.
    const Vec3 velocity = track(what);
    if (std::abs(volume.center.x - Player::self->position().x) > volume.reach().x + halfBody.x) return;
    landmarks.push_back({kind, volume.center, volume.reach(), velocity, what.object().getInParents<Biont>()});
}

// Zero at the first sighting, or if no time has passed since the last look. A move of 1 in 0.05 s
// gives a speed of 20; a jump of 5 in that time would give 100, above the limit, and counts as
// standing still.
Vec3 Lookout::track(Component& what) {
    sightings_.push_back({what, what.position()});
    const auto last = std::ranges::find(earlier_, Ref<Component>(what), &Sighting::what);
    if (last == earlier_.end() || elapsed_ <= 0) return {};
    const Vec3 velocity = (what.position() - last->position) / elapsed_;
    return velocity.length() > fastestThing ? Vec3::zero : velocity;
}

}  // namespace ember
