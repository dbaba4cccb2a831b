/*
 * Adds removal at game over and a diamond drop that depends on the chapter mode.
 */
#include "battle/enemies/NormalEnemy.h"

#include "battle/skills/PlayerSkill.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(NormalEnemy)

void NormalEnemy::onFrame() {
    ArenaEnemy::onFrame();
    if (Data::self->isGameOver) Pool::SetRecycleOrDestroy(object());
}

bool NormalEnemy::marchesLeft() const {
    return Data::self->isCoinGain;
}

void NormalEnemy::drop() {
    ArenaEnemy::drop();
    const ChapterMode mode = Data::self->curChapterMode;
    // In Main a boss qualifies even with diamondNum 0, since extras may be added; InfiniteFight
    // adds none, hence the test.
    const bool dropsDiamonds =
        (mode == ChapterMode::Main && isBoss) || (mode == ChapterMode::InfiniteFight && level().diamondNum > 0);
    if (dropsDiamonds) SetSpawnRandomDiamond(level().diamondNum);
}

}  // namespace ember
