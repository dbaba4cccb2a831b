#pragma once

#include "battle/body/Combat.h"
#include "engine/scene/Fields.h"

namespace ember {

/// An object that is shown for a moment after each hit. Scene data names the object.
class HurtFlash {
public:
    void start() {
        Combat::setShown(skin_, true);
        secondsLeft_ = seconds;
    }
    void step() {
        if (Combat::countDown(secondsLeft_)) stop();
    }
    void stop() {
        Combat::setShown(skin_, false);
        secondsLeft_ = 0;
    }

    void load(const FieldSource& source) { loadValue(skin_, source); }
    void remap(const Remap& remap) { remap(skin_); }

private:
    static constexpr float seconds = 0.15F;

    Ref<Object> skin_;
    float secondsLeft_ = 0;
};

}  // namespace ember
