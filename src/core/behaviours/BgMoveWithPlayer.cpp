/*
 * Each frame compares the hero's movement vector with zero and switches the scroller on its own
 * object to match.
 */
#include "battle/hero/Player.h"
#include "core/behaviours/ChangeMaterialOffest.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Lets a background scroll only while the hero moves.
class BgMoveWithPlayer : public Component {
public:
    void onCreate() override { changeMaterialOffest = get<ChangeMaterialOffest>(); }
    void onFrame() override {
        if (!Player::self) return;
        const bool isMoving = !nearlyEqual(Player::self->curMoveV3, Vec3::zero);
        // Only a change reaches the scroller; curIsBgMove starts true, so a hero at rest in the
        // first frame switches it off.
        if (std::exchange(curIsBgMove, isMoving) != isMoving) changeMaterialOffest->setEnabled(isMoving);
    }

private:
    Ref<ChangeMaterialOffest> changeMaterialOffest;
    bool curIsBgMove = true;
};

REGISTER_COMPONENT(BgMoveWithPlayer)

}  // namespace ember
