/*
 * Counts steps and derives all times from the counts, so nothing depends on the machine's clock.
 */
#include "engine/base/Clock.h"

#include <algorithm>

#include "engine/base/PerGame.h"

namespace ember::Clock {
namespace {

struct State {
    std::int64_t frames = 0;
    double scaledSteps = 0;  // whole numbers while time is not slowed, so that it never drifts
    double delta = 0;
    double scale = 1;
};

}  // namespace

double deltaTime() {
    return perGame<State>().delta;
}

double time() {
    // At a scale of 0.5, 60 steps add up to 30 scaled ones, or half a second.
    return perGame<State>().scaledSteps / stepsPerSecond;
}

double unscaledTime() {
    return static_cast<double>(frameCount()) / stepsPerSecond;
}

std::int64_t frameCount() {
    return perGame<State>().frames;
}

double timeScale() {
    return perGame<State>().scale;
}

void setTimeScale(double scale) {
    // A negative scale becomes 0: time can stand still but not run backwards.
    perGame<State>().scale = std::max(0.0, scale);
}

void advance() {
    State& state = perGame<State>();
    ++state.frames;
    state.scaledSteps += state.scale;
    // Fixed here for the whole step; a scale set later takes effect with the next one.
    state.delta = stepSeconds * state.scale;
}

}  // namespace ember::Clock
