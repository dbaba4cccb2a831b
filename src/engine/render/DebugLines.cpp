/*
 * Keeps the lines of the current step in storage that belongs to the game, and drops older ones
 * lazily, at the first call made in a later step.
 */
#include "engine/render/DebugLines.h"

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"

namespace ember::DebugLines {
namespace {

struct StepLines {
    std::int64_t step = -1;
    std::vector<Line> lines;
};

std::vector<Line>& linesOfThisStep() {
    auto& [step, lines] = perGame<StepLines>();
    // The exchange records the new step while comparing the old one, so further calls in that step
    // keep the lines.
    if (std::exchange(step, Clock::frameCount()) != Clock::frameCount()) lines.clear();
    return lines;
}

}  // namespace

void add(const Vec3& from, const Vec3& to, const Color& color) {
    linesOfThisStep().push_back({from, to, color});
}

const std::vector<Line>& current() {
    return linesOfThisStep();
}

}  // namespace ember::DebugLines
