#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Tips its object a little, once, in its first frame.
class ElementRotate90 : public Component {
public:
    void onFrame() override {
        if (!std::exchange(isRotate, true)) object().turnBy({degreesPerSecond * Clock::deltaTime(), 0, 0});
    }

private:
    static constexpr double degreesPerSecond = 50;

    bool isRotate = false;
};

/// Starts its object facing any way.
class LightRotate : public Component {
public:
    void onStart() override { object().setEuler({0, Random::range(0, 360), 0}); }
};

REGISTER_COMPONENT(ElementRotate90)
REGISTER_COMPONENT(LightRotate)

}  // namespace ember
