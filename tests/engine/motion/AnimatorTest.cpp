/*
 * Runs the animator on a small figure whose states are given as JSON: one looping default, others
 * chosen by parameters, a trigger or play(). Setting a parameter picks the state at once, while
 * the engine's steps move its clock and pose the joints. With sixty steps a second, the tests
 * count steps to know exactly how far a clip has come.
 */
#include "engine/EngineTest.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/motion/Animator.h"

namespace ember {
namespace {

class AnimatorTest : public EngineTest {
protected:
    // The states are spliced into the scene text, so faulty ones fail while the figure is being
    // built. Flash starts inactive, and the hips rest at height 1.
    static Ref<Object> figure(std::string_view states) {
        return build(concat(R"({"components": [{"class": "Animator", "states": )", states, R"(}], "children": [
            {"name": "Hips", "position": [0, 1, 0], "children": [{"name": "Arm"}, {"name": "Flash", "active": false}]}]})"));
    }

    // Declared before the members below, which look themselves up in it as they are initialised.
    // Pose positions are offsets: the hips' 1 is added to their rest height of 1.
    Ref<Object> root = figure(R"([
        {"name": "Move", "loop": true, "poses": [{}, {"Hips": {"position": [0, 1, 0]}}]},
        {"name": "Move", "when": {"StateI": 0, "Forward": 1}, "fade": 0, "poses": [{"Arm": [0, 30, 0]}]},
        {"name": "Attack", "when": {"StateI": 1}, "seconds": 0.5, "fade": 0.1, "poses": [
            {"at": 0}, {"at": 0.5, "Flash": {"active": true}}, {"at": 1, "ease": "Linear", "Arm": [0, 400, 0]}]},
        {"name": "Open", "when": {"Go": true}, "seconds": 0.1, "next": "Opened"},
        {"name": "Opened"}])");
    Ref<Animator> animator = root->get<Animator>();
    Ref<Object> hips = root->findChild("Hips"), arm = root->findChild("Hips/Arm"),
                flash = root->findChild("Hips/Flash");
};

TEST_F(AnimatorTest, PosesCountFromRestAndALoopReturnsByItself) {
    // The clip lasts 60 steps: up to 2 at step 30, back to 1 at step 60 though no pose says so,
    // and 1.5 again at step 75. That is a normalized time of 75 / 60 = 1.25, which goes on
    // counting past 1.
    for (const double height : {1.5, 2.0, 1.5, 1.0, 1.5}) {
        steps(15);
        EXPECT_NEAR(hips->localPosition().y, height, 1e-9);
    }
    EXPECT_NEAR(animator->stateInfo().normalizedTime, 1.25, 1e-9);

    animator->setFloat("Forward", 1);
    // With a fade of 0 the new pose is there after one step, and the hips, which it leaves out,
    // return to rest.
    steps();
    EXPECT_NEAR(arm->localEuler().y, 30, 1e-6);
    EXPECT_EQ(hips->localPosition().y, 1);
}

TEST_F(AnimatorTest, FadesIntoAClipSwitchesJointsAndHoldsTheLastPose) {
    steps(30);
    animator->setInteger("StateI", 1);
    EXPECT_TRUE(animator->stateInfo().isName("Attack"));
    steps(2);
    // Halfway from the old pose's 2 to the rest height of 1, so the fade is still under way.
    EXPECT_NEAR(hips->localPosition().y, 1.5, 1e-9);
    EXPECT_FALSE(flash->isActive());
    steps(22);
    EXPECT_TRUE(flash->isActive());
    // Step 24 of 30 is 0.8 of the clip, or 0.6 of the way from the pose at 0.5 to the one at 1:
    // 0.6 * 400 = 240.
    EXPECT_NEAR(arm->localEuler().y, 240, 1e-6);
    steps(30);
    EXPECT_TRUE(animator->stateInfo().hasEnded("Attack"));
    // The last pose holds at 400 degrees, read back as 40. It does not mention Flash, which is
    // therefore off again.
    EXPECT_NEAR(arm->localEuler().y, 40, 1e-6);
    EXPECT_FALSE(flash->isActive());
}

TEST_F(AnimatorTest, StartsOverWhenAStateIsLeftAndRetakenOrTheObjectReused) {
    animator->setInteger("StateI", 1);
    steps(40);
    // Setting the value it already has must not restart the state; leaving and coming back does,
    // even with no step between.
    animator->setInteger("StateI", 1);
    animator->setFloat("Forward", 1);
    EXPECT_TRUE(animator->stateInfo().hasEnded("Attack"));
    animator->setInteger("StateI", 0);
    animator->setInteger("StateI", 1);
    EXPECT_EQ(animator->stateInfo().normalizedTime, 0);

    steps(10);
    root->hide();
    root->show();
    EXPECT_TRUE(animator->stateInfo().isName("Move"));
    EXPECT_EQ(animator->stateInfo().normalizedTime, 0);
}

TEST_F(AnimatorTest, FollowsTriggersPlaySpeedAndItsKindOfTime) {
    animator->setTrigger("Go");
    steps(20);
    EXPECT_TRUE(animator->stateInfo().isName("Opened"));

    animator->play("Attack", 0.25);
    Clock::setTimeScale(0);
    steps(10);
    animator->isUnscaled = true;
    animator->speed = 3;
    // Ten paused steps added nothing. Five unscaled ones at speed 3 count as 15 of 30, so 0.25
    // becomes 0.75.
    steps(5);
    EXPECT_NEAR(animator->stateInfo().normalizedTime, 0.75, 1e-9);
}

TEST_F(AnimatorTest, RejectsFaultyStates) {
    // In turn: no states at all, an unknown joint, an unknown next state, poses out of order and
    // an unknown key.
    for (const auto* states :
         {R"([])", R"([{"name": "A", "poses": [{"Tail": [1, 0, 0]}]}])", R"([{"name": "A", "next": "B"}])",
          R"([{"name": "A", "poses": [{"at": 0.5}, {"at": 0.2}]}])", R"([{"name": "A", "length": 1}])"}) {
        EXPECT_ANY_THROW(figure(states)) << states;
    }
}

}  // namespace
}  // namespace ember
