#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Plays the particle system of its object at real speed, also while the game is paused or slowed.
class unscale : public Component {
public:
    void onStart() override { ThisParticleSystem = get<ParticleSystem>(); }
    void onFrame() override { ThisParticleSystem->simulate(Clock::unscaledDeltaTime()); }

private:
    Ref<ParticleSystem> ThisParticleSystem;
};
REGISTER_COMPONENT(unscale)

/// Prints the time scale in every frame, for finding out who changes it.
class PrintTimescale : public Component {
public:
    void onFrame() override { Console::log(concat(Clock::timeScale())); }
};
REGISTER_COMPONENT(PrintTimescale)

}  // namespace ember
