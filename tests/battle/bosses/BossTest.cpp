/*
 * Plays boss fights in the real game and checks how they end: what a boss's death does to its
 * escort, to a pause and to the count of enemies, how the two phases of the dragon hand over, and
 * who wins when hero and boss fall close together. The tests enter a level, wait until the boss is
 * counted, force the deaths by hand and then step until a screen shows.
 */
#include "battle/bosses/Boss.h"
#include "battle/bosses/Boss0A.h"
#include "battle/bosses/Boss0B.h"
#include "battle/enemies/EnemyTest.h"
#include "core/tools/Tool.h"
#include "store/gifts/DeadGiftBoxDataManager.h"

namespace ember {
namespace {

using BossTest = EnemyTest;

TEST_F(BossTest, ABossFromThePoolIsABossEveryTimeAndTakesItsEscortAlong) {
    enter("BossWave");
    // Waiting for a count of 2 makes sure that the escort has arrived as well as the boss, so that
    // its leaving can be seen below.
    ASSERT_TRUE(game.waitFor([] { return Object::findComponent<Boss>() && data().curAttackModeEnemyNum == 2; }));
    const auto boss = Object::findComponent<Boss>();
    EXPECT_TRUE(hud().BossHP->isShown());

    // Hiding and showing stands for a trip through the pool, after which the boss must still count
    // as one.
    boss->hide();
    boss->show();
    EXPECT_TRUE(boss->isBoss);

    const auto distant = spawn("enemies/run/lantern", {0, 60, 0});
    kill(boss);
    EXPECT_TRUE(data().isGameWin);
    // The lantern had raised the count from 2 to 3. Only the lantern is left, so the escort went
    // with the boss.
    EXPECT_EQ(data().curAttackModeEnemyNum, 1);
    EXPECT_FALSE(distant->isDead);
    EXPECT_TRUE(game.waitFor([] { return UiMgr::self->GameWinPanelTF->isShown(); }));
}

TEST_F(BossTest, APauseAskedForInTheStepInWhichTheBossFallsIsRefusedAndTheVictoryComes) {
    enter("BossWave");
    ASSERT_TRUE(game.waitFor([] { return Object::findComponent<Boss>() && data().curAttackModeEnemyNum == 2; }));
    const Ref<Boss> boss = Object::findComponent<Boss>();
    game.key("P", true);
    // The press ends in the next step's input, and the boss falls later in that step.
    Tool::SetCoroutine(*boss, [boss] { kill(boss); }, 0);
    game.key("P", false);
    EXPECT_TRUE(data().isGameWin);
    EXPECT_FALSE(hud().stopPanel->isShown());
    // A refused pause must not leave a hold behind, or the victory screen would wait on a stopped
    // game.
    EXPECT_EQ(game.state().pauses, 0);
    EXPECT_TRUE(game.waitFor([] { return UiMgr::self->GameWinPanelTF->isShown(); }));
}

TEST_F(BossTest, TheDragonsHeadJoinsItsBodyWhoseClawsAllRetireAtItsDeath) {
    enter("TwoPhaseBoss");
    const auto head = game.find<Boss0A>();
    const auto body = game.find<Boss0B>();
    const auto& targets = data().curAttackModeEnemyBionts;
    ASSERT_TRUE(game.waitFor([] { return data().curAttackModeEnemyNum == 1; }));
    kill(head);
    // The head's fall ends just the first phase: it stops being a target but is not dead, as it
    // still has to join the body.
    EXPECT_FALSE(head->isDead);
    EXPECT_TRUE(targets.empty());
    EXPECT_TRUE(waitUntilHurt(head->deadTime - 1));

    ASSERT_TRUE(game.waitFor([&] { return body->isShown(); }));
    EXPECT_EQ(body->position().z, head->position().z);
    EXPECT_EQ(data().curAttackModeEnemyNum, 1);
    // The body can be shown before the head has become its child, so the targets are counted after
    // this wait.
    ASSERT_TRUE(game.waitFor([&] { return head->object().parent() == head->intoPartTF.get(); }));
    ASSERT_EQ(targets.count(), 2);

    const int maxHp = body->curHp;
    body->hurtMultiple = 2;
    targets[0]->SetReceiveAttack(10, Vec3::zero);
    // A hit on one part is taken from the body's health, with the body's multiplier: 10 times 2 is
    // 20.
    EXPECT_EQ(body->curHp, maxHp - 20);

    // Killing through the second part must retire the first one too, so no target may be left.
    kill(Ref<Biont>(targets[1]));
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(data().curAttackModeEnemyNum, 0);
    EXPECT_TRUE(game.waitFor([] { return UiMgr::self->GameWinPanelTF->isShown(); }));
    EXPECT_FALSE(body);
}

TEST_F(BossTest, TheDragonsBodyActsBeforeItCountsDownAndCountsOnAsItSinks) {
    using enum Enemy::StateType;
    enter("TwoPhaseBoss");
    const auto body = game.find<Boss0B>();
    ASSERT_TRUE(game.waitFor([&] { return body->isShown() && body->curAnimatorStateInfo.isName("Move"); }, 60));
    // Short enough to run out within one frame. The state step comes before the countdown, so the
    // first frame still ends in Move and the second one in Skill.
    body->curSkillCD = 0.001F;
    game.frames();
    EXPECT_EQ(body->curStateType, Move) << "the cooldown ran out after the state step";
    game.frames();
    EXPECT_EQ(body->curStateType, Skill);

    kill(Ref<Biont>(data().curAttackModeEnemyBionts[0]));
    ASSERT_EQ(body->curStateType, Dead);
    // Set afresh after the death, so that any drop comes from the frames in which the body sinks.
    body->curSkillCD = 1;
    game.frames(3);
    EXPECT_LT(body->curSkillCD, 1);
}

/// A hero and a boss who fall close together: whoever falls first, a run whose boss is down ends in its victory.
class BossAndHeroFall : public EnemyTest {
protected:
    Ref<Enemy> meetBoss() {
        enter("BossWave");
        // This has to be EXPECT, because a fatal ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(game.waitFor([] { return Object::findComponent<Boss>() && data().curAttackModeEnemyNum == 2; }));
        return Object::findComponent<Boss>();
    }
    static void fell() {
        // The shield time is cleared first, so that a shield cannot keep the hero from falling.
        hero().curShieldBuffTime = 0;
        hero().SetReceiveAttack(Biont::killAttack, Vec3::zero);
    }
    static bool isBoxShown() { return DeadGiftBoxDataManager::Instances()->deadGiftBoxUI->isShown(); }
    static bool isOffering() { return isBoxShown() || UiMgr::self->DeadPanelTF->isShown(); }

    /// Steps until the victory screen, and notes whether a revive was offered on the way.
    [[nodiscard]] bool winWithoutAnOffer() {
        bool wasOffered = false;
        const bool isWon = game.waitFor([&] {
            // Looking at each poll catches an offer that opens and closes again before the
            // victory. Running out of time also gives false, through isWon.
            wasOffered |= isOffering();
            return UiMgr::self->GameWinPanelTF->isShown();
        });
        return isWon && !wasOffered && !isOffering();
    }
};

TEST_F(BossAndHeroFall, ABossThatFallsWhileTheHeroLiesDeadWinsTheRunAndOffersNoRevive) {
    enum class Then { FallSoon, AwaitTheBox, AwaitTheDeathScreen };
    const struct {
        const char* name;
        int boxShows;
        Then then;
    } cases[] = {
        {"the boss falls before the death clip ends", 0, Then::FallSoon},
        {"the same with the revive box on offer", 1, Then::FallSoon},
        {"the boss falls while the revive box is up", 1, Then::AwaitTheBox},
        {"the boss falls in the step that opened the death screen", 0, Then::AwaitTheDeathScreen},
    };
    // All cases share one game, so each enters the level again and sets the number of box shows
    // itself.
    for (const auto& [name, boxShows, then] : cases) {
        SCOPED_TRACE(name);
        const Ref<Enemy> boss = meetBoss();
        *DeadGiftBoxDataManager::showTimes = boxShows;
        fell();
        switch (then) {
            case Then::FallSoon: game.frames(12); break;
            case Then::AwaitTheBox: ASSERT_TRUE(game.waitFor(isBoxShown)); break;
            case Then::AwaitTheDeathScreen:
                ASSERT_TRUE(game.waitFor([] { return UiMgr::self->DeadPanelTF->isShown(); }));
                break;
        }
        // Guards the premise: the hero has to be dead already when the boss is killed.
        ASSERT_EQ(hero().curStateType, Player::StateType::Dead);
        kill(boss);
        game.frames();  // an offer that is up gives way in the next step
        EXPECT_TRUE(winWithoutAnOffer());
        EXPECT_EQ(hero().curStateType, Player::StateType::Dead) << "nothing has revived the hero";
        // The box uses up a show only when it really appears: the third case goes from 1 to 0,
        // while the second keeps its 1.
        EXPECT_EQ(*DeadGiftBoxDataManager::showTimes, then == Then::AwaitTheBox ? 0 : boxShows);
        EXPECT_EQ(game.state().pauses, 0);
    }
}

TEST_F(BossAndHeroFall, AHeroStruckAfterTheBossFellCannotLoseTheRun) {
    const Ref<Enemy> boss = meetBoss();
    *DeadGiftBoxDataManager::showTimes = 1;
    // The boss must fall first here. The strike that follows has no effect, so health stays full
    // and the hero ends in Win instead of Dead.
    kill(boss);
    fell();
    EXPECT_EQ(hero().curHp, hero().maxHp);
    EXPECT_TRUE(winWithoutAnOffer());
    EXPECT_EQ(hero().curStateType, Player::StateType::Win);
}

TEST_F(BossAndHeroFall, InTheEndlessModeABossEndsOnlyAStageSoAFallStillEndsTheRun) {
    startGame();
    game.endless();
    fell();
    // Set by hand, as no boss is fought here. The flag alone must not turn the hero's fall into a
    // victory.
    data().isGameWin = true;  // a boss that fell with the hero, before the next stage
    EXPECT_TRUE(game.waitFor([] { return UiMgr::self->DeadPanelTF->isShown(); }));
    EXPECT_FALSE(UiMgr::self->GameWinPanelTF->isShown());
}

using LongBossTest = EnemyTest;

TEST_F(LongBossTest, TheBotBeatsEveryKindOfBoss) {
    for (const char* level : {"BossWave", "PlacedBoss", "FlyBoss", "TwoPhaseBoss"}) {
        // Four levels run in one test, so the trace tells which one failed.
        SCOPED_TRACE(level);
        enter(level);
        EXPECT_EQ(game.autoplay(180 * 60), Outcome::Won);
    }
}

}  // namespace
}  // namespace ember
