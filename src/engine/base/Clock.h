#pragma once

#include <cstdint>

/// Game time. It moves only when the engine takes a step, so it replays exactly.
namespace ember::Clock {

constexpr int stepsPerSecond = 60;
constexpr double stepSeconds = 1.0 / stepsPerSecond;

/// The length of this step under the time scale that held when the step began.
double deltaTime();
constexpr double unscaledDeltaTime() {
    return stepSeconds;
}
double time();
double unscaledTime();
std::int64_t frameCount();

double timeScale();
void setTimeScale(double scale);

/// Called by `Engine` alone.
void advance();

}  // namespace ember::Clock
