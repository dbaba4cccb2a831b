/*
 * Chooses whom a shot may hit: Enemy shots seek the player's layers, others the enemies'.
 */
#include "battle/body/Bullet.h"

#include "core/state/Data.h"

namespace ember {

void Bullet::SetCheckTargetLayerMask() {
    attackTargetLayer = selfType == SelfType::Enemy ? Data::self->playerLayerMask : Data::self->enemyLayerMask;
}

}  // namespace ember
