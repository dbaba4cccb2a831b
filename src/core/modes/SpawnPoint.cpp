/*
 * Brings arena enemies out of the object pool at a point's position and throws them in with its
 * velocity. Ordinary enemies are shown by the pool itself, while bosses go through spawnBossAt,
 * which also works without a spawn point. areArenaWavesHeld is a separate check on the state of
 * the run.
 */
#include "core/modes/SpawnPoint.h"

#include "battle/enemies/Enemy.h"
#include "battle/hero/Player.h"
#include "core/pool/Pool.h"
#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(SpawnPoint)

Table<Ref<SpawnPoint>> SpawnPoint::allUnder(const Object& parent) {
    Table<Ref<SpawnPoint>> points;
    // A child without a SpawnPoint still adds an empty entry, so indexes match the children.
    for (const Object* child : parent.children()) points.push_back(child->get<SpawnPoint>());
    return points;
}

void SpawnPoint::spawn(const Template& enemy) const {
    throwIn(*Data::self->objectPool->SetSpawn(enemy, position())->get<Enemy>());
}

Ref<Enemy> SpawnPoint::spawnBoss(const Template& enemy) const {
    const Ref<Enemy> boss = spawnBossAt(enemy, position());
    throwIn(*boss);
    return boss;
}

void SpawnPoint::throwIn(Enemy& enemy) const {
    // With no force set, the enemy's body is not touched at all.
    if (!nearlyEqual(ForceV3, Vec3::zero)) enemy.myRigidbody->addVelocity(ForceV3);
}

Ref<Enemy> spawnBossAt(const Template& enemy, const Vec3& position, const Quat& rotation) {
    // The last argument keeps the copy hidden, so code that runs as it is shown can already read
    // isBoss.
    const Ref<Enemy> boss = Data::self->objectPool->SetSpawn(enemy, position, rotation, nullptr, false)->get<Enemy>();
    boss->isBoss = true;
    boss->show();
    return boss;
}

bool areArenaWavesHeld() {
    const Data& data = *Data::self;
    // The test for a missing hero must come before this read of the hero's state. An arena at
    // exactly maxEnemyNum counts as full.
    return data.isGameOver || !Player::self || Player::self->curStateType == Player::StateType::AttackStart ||
           data.curAttackModeEnemyNum >= ChapterMgr::self->maxEnemyNum;
}

}  // namespace ember
