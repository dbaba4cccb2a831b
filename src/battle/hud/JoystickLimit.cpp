#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Keeps the joystick's knob inside its square. A knob that leaves it snaps to the middle of that side, or the corner.
class JoystickLimit : public Component {
public:
    Ref<Object> moveBtn;
    SCENE_FIELDS(moveBtn)

    // After the HUD has moved the knob, so that it is never drawn outside.
    void onAfterFrame() override {
        const double x = snapped(moveBtn->localPosition().x);
        const double y = snapped(moveBtn->localPosition().y);
        if (x != 0 || y != 0) moveBtn->setLocalPosition({x, y, 0});
    }

private:
    static constexpr double bound = 120;

    static double snapped(double coordinate) {
        return std::abs(coordinate) >= bound ? std::copysign(bound, coordinate) : 0;
    }
};
REGISTER_COMPONENT(JoystickLimit)

}  // namespace ember
