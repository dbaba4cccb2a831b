#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"

namespace ember {

/// Turns the time that passes between frames into whole steps, sixty a second on any display.
class StepPacer {
public:
    /// After a longer stall the game goes on from where it was, rather than racing ahead unseen.
    static constexpr int mostStepsAtOnce = 8;

    int stepsAfter(double seconds) {
        owed_ = std::min(owed_ + seconds / Clock::stepSeconds, 1.0 * mostStepsAtOnce);
        // Frames of a 60 Hz display come a little early or late. Any fixed threshold would sooner or later lie among
        // them and give runs of 0 and 2 steps, so one step is taken wherever that is nearly right.
        const int steps = std::abs(owed_ - 1) <= slack ? 1 : static_cast<int>(std::max(0.0, owed_ + slack));
        owed_ -= steps;
        return steps;
    }

private:
    static constexpr double slack = 0.6;

    double owed_ = 0;
};

}  // namespace ember
