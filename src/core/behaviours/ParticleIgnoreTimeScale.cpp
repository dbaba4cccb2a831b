/*
 * While the time scale is not 1, advances the particle system by hand each frame with unscaled
 * time, then calls play() once when the scale returns to 1.
 */
#include "core/behaviours/ParticleIgnoreTimeScale.h"

#include "engine/base/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(ParticleIgnoreTimeScale)

void ParticleIgnoreTimeScale::onCreate() {
    myPS = get<ParticleSystem>();
}

void ParticleIgnoreTimeScale::onFrame() {
    if (Clock::timeScale() != 1) {
        myPS->simulate(Clock::unscaledDeltaTime());
        curIsSimulate = true;
    } else if (std::exchange(curIsSimulate, false)) {
        myPS->play();
    }
}

}  // namespace ember
