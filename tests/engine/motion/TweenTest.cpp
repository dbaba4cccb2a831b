/*
 * Checks tweens by the position they give their target after a counted number of steps, sixty to
 * the second. A tween reads its starting value when it begins to move, not when it is made, and
 * several of the expected numbers rest on that. The spline tests at the end need no engine.
 */
#include "engine/EngineTest.h"
#include "engine/base/Clock.h"
#include "engine/motion/Tween.h"

namespace ember {
namespace {

class TweenTest : public EngineTest {
protected:
    double x() const { return target->position().x; }
    // Linear, so the expected positions below are plain fractions of the way.
    Tween slide(double to, double seconds) const { return Tween::moveLocalX(target, to, seconds).ease(Ease::Linear); }

    Ref<Object> target = Object::create("Target");
};

TEST_F(TweenTest, EasesOutFromWhereItFindsAHiddenTargetAndCompletesOnTime) {
    int completions = 0;
    const Tween tween = Tween::move(target, {10, 0, 0}, 1).delay(0.5).onComplete([&] { ++completions; });
    // Moved after the tween was made but within its delay, so the way to go is from 2 to 10.
    target->setPosition({2, 0, 0});
    target->hide();
    steps(60);
    // Thirty steps of delay and thirty of movement: at half time the ease-out has covered three
    // quarters, 2 + 0.75 * 8 = 8.
    EXPECT_NEAR(x(), 8, 1e-9);
    steps(30);
    EXPECT_EQ(x(), 10);
    EXPECT_FALSE(tween.isPlaying());
    steps(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsByItsType) {
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}}) {
        target->setPosition({});
        const Tween tween = slide(4, 1).loops(Tween::forever, type);
        // A quarter into the second pass: Restart runs 0 to 4 again and is at 1, Yoyo comes back
        // from 4 and is at 3, Incremental goes on from 4 and is at 5.
        steps(75);
        EXPECT_NEAR(x(), expected, 1e-9);
        // It would loop forever and pull at the target during the next round.
        tween.kill();
    }
}

TEST_F(TweenTest, TheLaterOneWinsAndOnlyUnscaledOnesRunInAPause) {
    Clock::setTimeScale(0);
    // Tweens of no length take effect at the next step even while time stands still, in the order
    // they were made.
    slide(1, 0);
    slide(2, 0);
    steps();
    EXPECT_EQ(x(), 2);
    slide(100, 1);
    slide(4, 0.5).unscaled();
    steps(15);
    // The scaled tween to 100 stands still; the unscaled one is halfway from 2 to 4.
    EXPECT_NEAR(x(), 3, 1e-9);
}

TEST_F(TweenTest, KilledOrOrphanedItNeverCompletes) {
    const auto other = Object::create("Other");
    slide(6, 1).onComplete([] { FAIL(); });
    Tween::scale(other, {}, 1).onComplete([] { FAIL(); });
    steps(10);
    Tween::killAll(target);
    other->destroy();
    steps(60);
    // Ten of sixty steps towards 6 gives 1, and the target stays where the kill left it.
    EXPECT_NEAR(x(), 1, 1e-9);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnOrTogether) {
    bool isDone = false;
    // The scale is joined to the second slide, so it must still be 1 when the first ends. Thirty
    // steps later the slide is halfway from 2 to 6 and the shorter scale is done.
    Tween::sequence().append(slide(2, 1)).append(slide(6, 1)).join(Tween::scale(target, {}, 0.5)).onComplete([&] {
        isDone = true;
    });
    steps(60);
    EXPECT_NEAR(target->scale().x, 1, 1e-9);
    steps(30);
    EXPECT_NEAR(x(), 4, 1e-9);
    EXPECT_EQ(target->scale(), Vec3::zero);
    steps(30);
    EXPECT_TRUE(isDone);
}

TEST_F(TweenTest, RotatesTheShortWayAndSpinsTheWholeWay) {
    Tween::rotate(target, {0, 320, 0}, 1).ease(Ease::Linear);
    steps(30);
    // From 0 to 320 the short way is 40 degrees back, so halfway is -20, read as 340. The spin
    // keeps its full 400 and is at 200.
    EXPECT_NEAR(target->euler().y, 340, 1e-6);
    Tween::spinLocal(target, {}, {0, 400, 0}, 1).ease(Ease::Linear);
    steps(30);
    EXPECT_NEAR(target->euler().y, 200, 1e-6);
}

TEST(SplineTest, PassesItsPointsAtAnEvenPace) {
    // The repeated first point adds a side of no length. The closed path measures 3 + 4 + 5 = 12,
    // so its middle is 6 along: past the first side and 3 up the second.
    const Spline square({{0, 0, 0}, {0, 0, 0}, {0, 0, 3}, {0, 4, 3}}, PathType::Linear, true);
    EXPECT_NEAR(square.length(), 12, 1e-9);
    EXPECT_TRUE(nearlyEqual(square.at(0.5), {0, 3, 3}));

    const Spline arch({{0, 0, 0}, {0, 4, 5}, {0, 0, 10}}, PathType::CatmullRom);
    EXPECT_TRUE(nearlyEqual(arch.at(0.5), {0, 4, 5}));
    EXPECT_EQ(arch.at(1), Vec3(0, 0, 10));
    // Equal steps of progress must cover nearly equal distances, although the curve bends.
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(distance(arch.at(i / 20.0), arch.at((i + 1) / 20.0)), arch.length() / 20, 0.02);
    EXPECT_EQ(Spline({{1, 2, 3}}, PathType::CatmullRom).at(0.5), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace ember
