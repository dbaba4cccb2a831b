/*
 * Drives the battle controls by keys and fingers and checks what the hero and the HUD make of
 * them. Keys act as fingers on the buttons now shown, so the same key can mean another button
 * after a change of mode or hand. startInFight, or startGame with enterChapter and beginFight,
 * sets the scene. Many checks follow a key directly, since its effect is expected by then.
 */
#include "battle/hero/Pet.h"
#include "battle/hud/HudTest.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace ember {
namespace {

using State = Player::StateType;

class HudControls : public HudTest {
protected:
    /// Space and J are fingers on whichever buttons jump and attack now.
    void expectJumpAndAttack() {
        game.key("Space");
        // The short limit makes sure that the key caused the jump.
        EXPECT_TRUE(waitForHero(State::Jump, 0.2));
        ASSERT_TRUE(waitForHero(State::Move));
        game.key("J");
        // Which of the two it is depends on the mode: a run or a fight.
        EXPECT_THAT(hero().curStateType, testing::AnyOf(State::Attack, State::RunAttack));
        ASSERT_TRUE(waitForHero(State::Move));
    }
    // Signed distance along z covered in 0.2 seconds: negative to the left, positive to the right.
    double distanceHolding(const std::string& key) {
        const double from = hero().position().z;
        game.key(key, true);
        game.seconds(0.2);
        game.key(key, false);
        return hero().position().z - from;
    }
};

TEST_F(HudControls, BothHandLayoutsJumpAndAttackWhileRunningAndInAFight) {
    startGame();
    for (const bool isLeftHand : {false, true}) {
        SCOPED_TRACE(isLeftHand);
        enterChapter();
        EXPECT_FALSE(game.findControl("Skill0"));
        expectJumpAndAttack();

        beginFight();
        EXPECT_FALSE(game.findControl("RunJump"));
        EXPECT_LT(distanceHolding("A"), -1);
        EXPECT_GT(distanceHolding("D"), 1);
        expectJumpAndAttack();
        // The two fight buttons trade places with the hand: in the left-handed layout it is
        // FightAttack that jumps.
        game.tap(isLeftHand ? "FightAttack" : "FightJump");
        EXPECT_TRUE(waitForHero(State::Jump, 0.2));

        game.key("P");
        // Switches the hand in the pause menu, which sets up the second round and, after it,
        // restores the first layout.
        game.tap("Hands");
        EXPECT_EQ(saved("IsLeftHand"), !isLeftHand);
        game.key("P");
        EXPECT_EQ(game.state().pauses, 0);
    }
}

TEST_F(HudControls, OneMoveButtonIsHeldAtATimeAndTheLayoutLetsGoOfIt) {
    startInFight();
    game.key("A", true);
    game.key("D", true);
    // A was first and keeps the joystick. D takes over within two frames of A being released,
    // without a new press.
    EXPECT_FALSE(hud().isRight);
    game.key("A", false);
    game.frames(2);
    EXPECT_TRUE(hud().isDown && hud().isRight);
    game.key("D", false);

    const Vec2 left = game.findControl("left")->point;
    game.fingerDown(left);
    // The finger is still down when the layout changes, and the button must let go by itself.
    // Lifting the finger later must do no harm to the next hold.
    switchGameMode(GameMode::Run);
    EXPECT_FALSE(hud().isDown);
    game.frames(2);
    game.fingerUp(left);

    // Back before the joystick has finished sliding out.
    beginFight();
    EXPECT_FALSE(hud().isDown);
    EXPECT_TRUE(hud().BtnBg->isShown());
    EXPECT_GT(distanceHolding("D"), 1);
}

TEST_F(HudControls, TheKnobFollowsANearFingerWithinItsSquare) {
    startInFight();
    const Vec3 rest = hud().joyStick->localPosition();
    game.fingerDown(game.findControl("right")->point + Vec2{20, 10});
    game.frames();
    // The finger is 10 above the button's middle, but the knob stays at height 0: it follows
    // sideways only.
    EXPECT_EQ(hud().joyStick->localPosition(), Vec3(120, 0, 0));
    Input::queueFingerMove(0, {600, 300});
    game.frames(2);
    // Too far away, the finger no longer draws the knob, though the button still counts as held.
    EXPECT_EQ(hud().joyStick->localPosition(), rest);
    EXPECT_TRUE(hud().isDown);
}

TEST_F(HudControls, ASkillCoolsDownAndLowersTheMusicMeanwhile) {
    startInFight();
    game.key("1");
    EXPECT_EQ(hero().curStateType, State::Skill);
    EXPECT_EQ(game.state().musicVolume, 0.5);
    game.key("2");
    EXPECT_EQ(hud().skillIsInCD[1], 0) << "refused while the hero is in a skill";

    ASSERT_TRUE(waitForHero(State::Move));
    EXPECT_GT(hud().skillCDTmImage[0]->fillAmount, 0);
    game.key("1");
    // Refused by the cooldown this time, as the hero is free to act.
    EXPECT_EQ(hero().curStateType, State::Move);

    ASSERT_TRUE(game.waitFor([] { return hud().skillIsInCD[0] == 0; }, 60));
    EXPECT_EQ(game.state().musicVolume, 1);
    game.key("1");
    EXPECT_EQ(hero().curStateType, State::Skill);
}

TEST_F(HudControls, TheFourthSkillAndThePetAreOfferedUntilTheyAreOwned) {
    startInFight();
    game.key("4");
    EXPECT_TRUE(game.isShown("Skill4BuyItem"));
    game.key("Escape");
    // The offer has to close before the next key can reach its button.
    ASSERT_TRUE(game.waitForControl("PetSkill"));
    game.key("K");
    EXPECT_TRUE(game.isShown("RecommdItem"));
    game.key("Escape");

    game.invoke("GamePanel", "buyPet", 1.0);
    // The purchase is through once the pet exists and nothing pauses the game.
    ASSERT_TRUE(game.waitFor([this] { return Pet::self && game.state().pauses == 0; }));
    EXPECT_EQ(saved("PetI"), 1);
    game.key("K");
    EXPECT_GT(hud().petSkillInCd, 0);

    // The next skill waits until time runs at full speed again.
    ASSERT_TRUE(game.waitFor([this] { return game.state().timeScale == 1; }));
    data().isPlayer0Skill4Buyed = true;
    game.key("4");
    EXPECT_EQ(hero().curStateType, State::Skill);
    EXPECT_GT(hero().curPlayer0GainBuffTime, 0);
}

class HudInTheEditor : public HudControls {
protected:
    // Chosen in the constructor, before startGame runs in the test.
    HudInTheEditor() { game.options.platform = PlatformKind::Editor; }
};

// There the hero reads the keyboard itself too, but a press that a button took is the button's alone.
TEST_F(HudInTheEditor, AKeyOfAButtonActsOnce) {
    startGame();
    enterChapter();
    game.key("Space");
    // A second frame gives the hero's own reading of the key time to act, if it were going to.
    game.frames(2);
    EXPECT_EQ(hero().curStateType, State::Jump);
    // One of two jumps is left; a double reading would leave none.
    EXPECT_EQ(hero().curJumpNum, 1) << "it jumped in the air too";

    ASSERT_TRUE(waitForHero(State::Move));
    beginFight();
    game.key("4");
    EXPECT_TRUE(game.isShown("Skill4BuyItem"));
    // The hero's own reading of this key would start the skill, so the button must have kept the
    // press to itself.
    EXPECT_NE(hero().curStateType, State::Skill);
}

}  // namespace
}  // namespace ember
