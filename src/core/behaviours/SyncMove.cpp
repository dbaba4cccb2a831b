/*
 * Adds the hero's curMoveV3.z to the position found at creation, after each frame, while a hero
 * exists; FollowMove only puts a chapter mode check before the same step.
 */
#include "core/behaviours/SyncMove.h"

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(SyncMove)
REGISTER_COMPONENT(FollowMove)

void SyncMove::onCreate() {
    const Ref<Biont> body = object().getInParents<Biont>();
    parentTF = body ? body->object() : object();
}

void SyncMove::onAfterFrame() {
    if (Player::self) parentTF->moveBy(Vec3::forward * Player::self->curMoveV3.z);
}

void FollowMove::onAfterFrame() {
    if (Player::self && Data::self->curChapterMode != ChapterMode::Main) SyncMove::onAfterFrame();
}

}  // namespace ember
