/*
 * Checks that StepPacer turns uneven display frame times into a steady sixty game steps a second.
 */
#include <gtest/gtest.h>

#include "desktop/window/StepPacer.h"

namespace ember {
namespace {

TEST(StepPacerTest, TakesSixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {10, 30, 50, 59, 60, 75, 144, 1000}) {
        StepPacer pacer;
        int steps = 0;
        // Ten seconds of frames must give 600 steps: six a frame at 10 Hz, fewer than one a frame
        // at 144.
        for (int frame = 0; frame < hertz * 10; ++frame) steps += pacer.stepsAfter(1.0 / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
}

TEST(StepPacerTest, JitterDoesNotMakeItStutterWhateverThePhase) {
    for (double phase = 0; phase < 1; phase += 0.05) {
        StepPacer pacer;
        // Shifts where in a step the frames begin, since jitter matters most near a step's edge.
        pacer.stepsAfter(phase / 60);
        int unevenFrames = 0;
        for (int frame = 0; frame < 100; ++frame) unevenFrames += pacer.stepsAfter((frame % 2 ? 1.1 : 0.9) / 60) != 1;
        EXPECT_LE(unevenFrames, 1) << phase;
    }
}

TEST(StepPacerTest, DoesNotCatchUpAfterAStall) {
    StepPacer pacer;
    // Thirty seconds would be 1800 steps. The rest is dropped, so the next frame takes one again.
    EXPECT_EQ(pacer.stepsAfter(30), StepPacer::mostStepsAtOnce);
    EXPECT_EQ(pacer.stepsAfter(1.0 / 60), 1);
}

}  // namespace
}  // namespace ember
