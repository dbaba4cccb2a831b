/*
 * Measures the hero's walk, jumps, wall hold and loss of control by position and state after a set
 * number of steps. walk steers right unless told false, at 0.15 units a step, so the figures
 * depend on step counts and not on waiting. curJumpNum holds the jumps left: two on the ground.
 */
#include "battle/YardTest.h"
#include "engine/physics/Rigidbody.h"

namespace ember {
namespace {

using enum Player::StateType;
using HeroMovement = YardTest;

// The level kit is measured against these figures.
TEST_F(HeroMovement, JumpsTwiceAndNoMoreUntilItLands) {
    walk(60);
    EXPECT_NEAR(hero->position().z, 9, 0.01);

    hero->SetControlJump();
    // 23 steps bring the hero near the top of the jump, so the second one adds the same 2.8 again.
    walk(23);
    EXPECT_EQ(hero->curStateType, Jump);
    EXPECT_NEAR(hero->position().y, 2.8, 0.05);

    hero->SetControlJump();
    EXPECT_EQ(hero->curStateType, Roll);
    walk(23, false);
    EXPECT_NEAR(hero->position().y, 5.6, 0.1);
    EXPECT_TRUE(hero->isLookRight) << "it turned in the air";

    hero->SetControlJump();
    // The hero is at its highest here; a third jump would show as upward speed.
    EXPECT_LE(hero->myRigidbody->velocity.y, 0);
    ASSERT_TRUE(game.waitFor([&] { return hero->curIsCollideGround; }));
    EXPECT_EQ(hero->curJumpNum, 2);
    EXPECT_EQ(hero->position().x, 0);
}

TEST_F(HeroMovement, HoldsAWallOnlyWhenFallingAndLeapsAwayFromIt) {
    addBlock({0, 10, 4}, {5, 20, 2});
    walk(40);
    EXPECT_TRUE(hero->curIsCollideWall);

    hero->SetControlJump();
    // After 15 steps it is still rising and must not hold on. After 30 it is past the top, near
    // step 23, and falling.
    walk(15);
    EXPECT_EQ(hero->curStateType, Jump);
    walk(15);
    EXPECT_EQ(hero->curStateType, HoldWall);
    EXPECT_FALSE(hero->curIsCollideGround) << "the sole took the wall for the ground";

    const Vec3 held = hero->position();
    hero->SetControlJump();
    // Steers towards the wall throughout, yet the leap must carry the hero 4 units away from it.
    walk(24);
    EXPECT_FALSE(hero->isLookRight);
    EXPECT_EQ(hero->curJumpNum, 0);
    EXPECT_NEAR(hero->position().z, held.z - 4, 0.05) << "steering must not count";
    EXPECT_NEAR(hero->position().y, held.y + 4, 0.1);
}

TEST_F(HeroMovement, AnyEndOfAnOpeningPoseGivesControlBack) {
    const std::pair<const char*, Action> endings[] = {
        {"its own", [&] { game.seconds(1.5); }},
        {"a hit", [&] { hero->SetReceiveAttack(1, {}); }},
        {"a revival", [&] { hero->SetRevive(); }},
    };
    for (const auto pose : {&Player::SetGameStartState, &Player::SetAttackStartState}) {
        for (const auto& [name, end] : endings) {
            SCOPED_TRACE(name);
            bringHero(0);
            (*hero.*pose)();
            game.frames(5);
            EXPECT_TRUE(hero->curIsDisControl);
            end();
            // No frame runs after a hit or a revival, so those two must give control back at once.
            EXPECT_FALSE(hero->curIsDisControl);
            EXPECT_NEAR(hero->object().forward().z, 1, 1e-9);
        }
    }
}

TEST_F(HeroMovement, ASkillRefusesAnOpeningPoseAndKeepsControl) {
    hero->SetControlSkill(0);
    hero->SetAttackStartState();
    EXPECT_EQ(hero->curStateType, Skill);
    ASSERT_TRUE(waitForState(Move));
    EXPECT_FALSE(hero->curIsDisControl);
}

class HeroInTheEditor : public YardTest {
protected:
    // gtest constructs the fixture before SetUp and the test body, so the platform is chosen in
    // time.
    HeroInTheEditor() { game.options.platform = PlatformKind::Editor; }
};

TEST_F(HeroInTheEditor, ReadsTheKeyboardItself) {
    game.key("A", true);
    game.frames(19);
    game.key("A", false);
    EXPECT_NEAR(hero->position().z, -3, 0.01);
    EXPECT_FALSE(hero->isKeyBoardControl);

    // The keys follow each other without a pause: the jump breaks off the attack, and the skill
    // the jump.
    for (const auto& [key, state] : {std::pair{"J", RunAttack}, {"Space", Jump}, {"4", Skill}}) {
        game.key(key);
        EXPECT_EQ(hero->curStateType, state) << key;
    }
    EXPECT_EQ(hero->curSkillI, 3);
}

}  // namespace
}  // namespace ember
