#include "core/pool/Pool.h"
#include "engine/base/Clock.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Acts once its object has been shown for a while, on scaled time.
class Delay : public Component {
public:
    double delayTime = 0;
    SCENE_FIELDS(delayTime)

    void onEnable() override { curDelayTime = Clock::time() + delayTime; }
    void onFrame() override {
        if (Clock::time() >= curDelayTime) act();
    }

private:
    virtual void act() = 0;

    double curDelayTime = 0;
};

class DelayDestroy : public Delay {
    void act() override { Pool::SetRecycleOrDestroy(object()); }
};

class DelayHide : public Delay {
    void act() override { hide(); }
};

REGISTER_COMPONENT(DelayDestroy)
REGISTER_COMPONENT(DelayHide)

}  // namespace ember
