/*
 * Checks sound from two sides: what a source reports as the engine steps, and what is really in
 * the samples it yields. The tests pull audio out of their own mixer with listen(), so the sound
 * moves on by the amount they ask for, apart from the engine's steps.
 */
#include <algorithm>
#include <thread>

#include "engine/EngineTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Clock.h"

namespace ember {
namespace {

class AudioTest : public EngineTest {
protected:
    /// The loudest sample of what comes next.
    float listen(double seconds) {
        std::vector<float> stream(toInt(seconds * Audio::Mixer::sampleRate) * Audio::Mixer::channels);
        mixer.mix(stream);
        // With a projection, max returns the sample itself, which may be negative, hence the outer
        // abs.
        return std::abs(std::ranges::max(stream, {}, [](float sample) { return std::abs(sample); }));
    }
    /// Clips are decoded on another thread.
    bool hearsSomething() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Pulls a millisecond at a time until the decoded clip arrives; the deadline is in real
        // time, so a clip that never comes fails the test instead of hanging it.
        while (listen(0.001) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }
    bool fallsSilent() {
        // The first 20 milliseconds may still carry the sound's tail; the 100 after them must be
        // exactly zero.
        listen(0.02);
        return listen(0.1) == 0;
    }

    Audio::Mixer mixer;
    const AudioClip roar{"enemy/roar"};
    Ref<AudioSource> source = Object::create("Speaker")->add<AudioSource>();
};

TEST_F(AudioTest, AClipLastsItsLengthInUnscaledTimeLessItsPauses) {
    const int length = toInt(Audio::length(roar) * Clock::stepsPerSecond);
    Clock::setTimeScale(0);
    source->clip = roar;
    source->play();
    steps(10);
    source->pause();
    steps(length * 2);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    // Ten steps before the pause and length - 11 after it make length - 1, so the clip is still
    // playing. Three more take it past its end. The long pause between must not count.
    steps(length - 11);
    EXPECT_TRUE(source->isPlaying());
    steps(3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ALoopIsHeardUntilItIsPausedMutedOrHidden) {
    source->clip = AudioClip("ui/back");
    source->loop = true;
    source->play();
    ASSERT_TRUE(hearsSomething());
    listen(2);

    source->pause();
    EXPECT_TRUE(fallsSilent());
    source->resume();
    EXPECT_GT(listen(0.3), 0.1);
    source->setVolume(0);
    EXPECT_TRUE(fallsSilent());
    source->setVolume(1);
    EXPECT_GT(listen(0.3), 0.1);
    source->hide();
    EXPECT_TRUE(fallsSilent());
}

TEST_F(AudioTest, AHeapOfOneShotsNeverClipsAndFollowsTheVolume) {
    for (int i = 0; i < 100; ++i) {
        source->playOneShot(roar);
        steps();
    }
    ASSERT_TRUE(hearsSomething());
    const float peak = listen(0.4);
    // A hundred overlapping roars must stay loud yet below full scale.
    EXPECT_GT(peak, 0.9);
    EXPECT_LT(peak, 1);
    // The volume has to reach one-shots that have already begun.
    source->setVolume(0);
    EXPECT_TRUE(fallsSilent());
}

}  // namespace
}  // namespace ember
