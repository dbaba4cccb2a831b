/*
 * Restores the boss flag from scene data and clears leftover velocity before the shared set-up
 * runs.
 */
#include "battle/bosses/Boss.h"

#include "battle/skills/PlayerSkill.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Boss)

void Boss::SetInit() {
    isBoss = isBoss || isBossByTemplate_;
    myRigidbody->velocity = Vec3::zero;
    ArenaEnemy::SetInit();
}

}  // namespace ember
