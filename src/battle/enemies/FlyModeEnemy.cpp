/*
 * Moves an enemy along its own forward axis and removes it after destroyTime or on its last hit.
 */
#include "battle/enemies/FlyModeEnemy.h"

#include "core/time/TimeMgr.h"
#include "core/tools/Tool.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(FlyModeEnemy)

void FlyModeEnemy::SetInit() {
    Tool::SetCoroutine(*this, [this] { depart(); }, destroyTime);
}

void FlyModeEnemy::onFrame() {
    object().moveBy(object().forward() * moveSpeed * TimeMgr::deltaTime());
    refreshBodyCenter();
    SetShadow();
}

void FlyModeEnemy::SetReceiveAttack(int /*attack*/, const Vec3& /*force*/, bool /*isCrit*/) {
    if (isDead) return;
    loseHp(1);
    if (curHp > 0) return;
    // Set here rather than through die(), so there is no Dead state or clip to wait for.
    isDead = true;
    drop();
    depart();
}

}  // namespace ember
