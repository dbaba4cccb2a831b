#include "core/camera/Shake.h"

#include "engine/base/Clock.h"

namespace ember {
namespace {

constexpr double height = 0.15, secondsEachWay = 0.05;

/// An offset on an object's local y that takes itself back, even when the shake is cut short.
class Lift {
public:
    explicit Lift(Ref<Object> object) : object_(object) {}
    Lift(const Lift&) = delete;
    ~Lift() { set(0); }

    void set(double lift) {
        const double change = lift - std::exchange(lift_, lift);
        if (object_ && !object_->isDestroyed()) object_->setLocalPosition(object_->localPosition() + Vec3::up * change);
    }

private:
    Ref<Object> object_;
    double lift_ = 0;
};

Sequence jolt(Ref<Object> shaken) {
    Lift lift(shaken);
    for (double time = 0; time < 2 * secondsEachWay; time += Clock::deltaTime()) {
        lift.set(height * (1 - std::abs(time / secondsEachWay - 1)));
        co_await nextFrame();
    }
}

}  // namespace

void Shake::start(Component& owner, Ref<Object> shaken) {
    if (!isRunning()) running_ = owner.run(jolt(shaken));
}

}  // namespace ember
