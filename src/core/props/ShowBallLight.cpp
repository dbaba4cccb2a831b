#include "battle/hero/Player.h"
#include "core/tweens/DoScale.h"
#include "engine/scene/Registry.h"

namespace ember {

/// A light that swells as the hero comes near.
class ShowBallLight : public Component {
public:
    bool isAlwaysShow = false;
    bool CanDestroy = false;  // once the hero has gone on
    Ref<DoScale> doScale;
    SCENE_FIELDS(isAlwaysShow, CanDestroy, doScale)

    void onEnable() override {
        if (isAlwaysShow) doScale->setEnabled(true);
    }
    void onFrame() override {
        if (!Player::self) return;
        const double away = distance(position(), Player::self->position());
        if (isShow && CanDestroy && away > near) object().destroy();
        if (away < near && !std::exchange(isShow, true)) doScale->setEnabled(true);
    }

private:
    static constexpr double near = 10;

    bool isShow = false;
};

REGISTER_COMPONENT(ShowBallLight)

}  // namespace ember
