/*
 * Follows an effect made of nested particle systems through counts of living particles, with
 * nothing drawn. The parent counts as alive while a child still has something to show.
 */
#include "engine/EngineTest.h"
#include "engine/base/Clock.h"
#include "engine/render/ParticleSystem.h"

namespace ember {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    /// An empty system around a late burst and a stream; all of it is over after a second.
    Ref<ParticleSystem> effect = build(R"({"components": [{"class": "ParticleSystem"}], "children": [
        {"components": [{"class": "ParticleSystem", "burst": 5, "delay": 0.5, "lifetime": 0.5, "variety": 0}]},
        {"components": [{"class": "ParticleSystem", "rate": 20, "duration": 0.5, "lifetime": 0.25, "variety": 0}]}]})")
                                     ->get<ParticleSystem>();
    Ref<ParticleSystem> burst = effect->object().child(0)->get<ParticleSystem>();
    Ref<ParticleSystem> stream = effect->object().child(1)->get<ParticleSystem>();
};

TEST_F(ParticleSystemTest, KeepsTimeUndrawnAndStartsAfreshWhenReused) {
    for (int use = 0; use < 2; ++use) {
        steps(20);
        EXPECT_EQ(burst->particleCount(), 0);
        // A third of a second has passed: the burst waits for 0.5, and the stream holds 20 * 0.25
        // = 5.
        EXPECT_EQ(stream->particleCount(), 5);
        steps(35);
        EXPECT_EQ(burst->particleCount(), 5);
        EXPECT_TRUE(effect->isAlive());
        steps(10);
        EXPECT_FALSE(effect->isAlive());
        effect->hide();
        // Showing it again must start the effect from zero, as the second round expects the same
        // counts.
        effect->show();
    }
}

TEST_F(ParticleSystemTest, MovesOnlyByHandOnceSimulatedUntilItIsPlayed) {
    // At 0.6 seconds the burst is out and lives until 1.0. The two seconds of steps that follow
    // must not age it.
    effect->simulate(0.6);
    steps(120);
    EXPECT_EQ(burst->particleCount(), 5);

    effect->play();
    Clock::setTimeScale(0);
    steps(120);
    EXPECT_TRUE(effect->isAlive());
    Clock::setTimeScale(1);
    // Playing goes on from 0.6, so half a second more ends it. A fresh start would leave the burst
    // alive.
    steps(30);
    EXPECT_FALSE(effect->isAlive());
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    Random::seed(7);
    const double expected = Random::value();
    Random::seed(7);
    steps(60);
    EXPECT_EQ(Random::value(), expected);
}

}  // namespace
}  // namespace ember
