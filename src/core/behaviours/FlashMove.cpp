/*
 * On each enable, works out a position from the body's present one and puts the Biont found up the
 * tree there; where no hero or no ground is found, the body stays where it is.
 */
#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Teleports the body that it is part of each time it is enabled.
class FlashMove : public Component {
public:
    enum class RelativePositionType { Self, Player, Ground };

    RelativePositionType relativePositionType = RelativePositionType::Self;
    Vec3 addPositionV3;
    bool isAutoHide = false;
    SCENE_FIELDS(relativePositionType, addPositionV3, isAutoHide)

    void onCreate() override { parentBiont = object().getInParents<Biont>(); }
    void onEnable() override {
        parentBiont->object().setPosition(destination(parentBiont->position()));
        // Hidden again at once, it can be shown anew for the next jump.
        if (isAutoHide) hide();
    }

private:
    static constexpr double deepestDrop = 100;

    Vec3 destination(const Vec3& here) const {
        if (relativePositionType == RelativePositionType::Self) return here + addPositionV3;
        if (relativePositionType == RelativePositionType::Player) {
            return Player::self ? Player::self->position() + addPositionV3 : here;
        }
        // addPositionV3 plays no part here: a body at height 7 over a floor at 2 lands at 2, and
        // one with no floor within 100 stays.
        const auto ground = Physics::raycast(here, Vec3::down, deepestDrop, Data::self->sceneLayerMask);
        return ground ? ground->point : here;
    }

    Ref<Biont> parentBiont;
};

REGISTER_COMPONENT(FlashMove)

}  // namespace ember
