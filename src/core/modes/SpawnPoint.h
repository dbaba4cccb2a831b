#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Enemy;

/// A place where an arena's enemies come out.
class SpawnPoint : public Component {
public:
    Vec3 ForceV3;  // the velocity that each one is thrown in with
    SCENE_FIELDS(ForceV3)

    /// Those on the children of `parent`, in child order.
    static Table<Ref<SpawnPoint>> allUnder(const Object& parent);

    void spawn(const Template& enemy) const;
    Ref<Enemy> spawnBoss(const Template& enemy) const;

private:
    void throwIn(Enemy& enemy) const;
};

/// Takes a hidden copy of an enemy from the pool, marks it as the boss and only then shows it.
Ref<Enemy> spawnBossAt(const Template& enemy, const Vec3& position, const Quat& rotation = {});

/// No new wave may start: the run is being left, the hero is still posing, or the arena is full.
bool areArenaWavesHeld();

}  // namespace ember
