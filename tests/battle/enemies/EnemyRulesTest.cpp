/*
 * Checks how an enemy takes hits, how it is counted among the living, what a pooled one keeps when
 * it is used again, and how movers and the weighted pick behave. standInFight has to come first in
 * a test, since spawn places bodies by their offset from the hero it sets up. Checks that follow a
 * hit or a hide directly expect the effect at once; where time has to pass, the test says so
 * through game.waitFor or game.seconds.
 */
#include "battle/enemies/ArenaEnemy.h"
#include "battle/enemies/EnemyTest.h"
#include "battle/enemies/WeightedPick.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Content.h"

namespace ember {
namespace {

using enum Enemy::StateType;
using EnemyRulesTest = EnemyTest;

const std::string grunt = "enemies/arena/grunt";
constexpr Vec3 ahead{0, 0, 6};

TEST_F(EnemyRulesTest, HitsAreScaledWithoutOverflowAndOnlySkillsStandFirm) {
    standInFight();
    for (const std::string& name : {grunt, std::string("enemies/run/raider")}) {
        const auto enemy = spawn(name, ahead);
        const int maxHp = enemy->curHp;
        enemy->hurtMultiple = 2.5;
        enemy->SetReceiveAttack(3, Vec3::zero);
        // 3 * 2.5 is 7.5 and the fraction is dropped, so 7 points go.
        EXPECT_EQ(enemy->curHp, maxHp - 7);
        // The multiplier is still 2.5, so the kill attack is scaled too and must still be deadly
        // afterwards.
        kill(enemy);
        EXPECT_TRUE(enemy->isDead);

        // Read after the first kill, so that a change can come only from striking the dead body.
        const int combo = data().curComboNum;
        kill(enemy);
        EXPECT_EQ(data().curComboNum, combo);
    }

    const auto enemy = spawn(grunt, ahead)->get<ArenaEnemy>();
    enemy->SetReceiveAttack(1, {0, 5, 5});
    EXPECT_TRUE(enemy->curAnimatorStateInfo.isName("Hurt1"));
    EXPECT_GT(enemy->myRigidbody->velocity.z, 0);
    ASSERT_TRUE(game.waitFor([&] { return enemy->curStateType == Move; }));

    // The enemy comes to its skill by itself. The push that moved it a moment ago must now leave
    // state and velocity as they were.
    ASSERT_TRUE(game.waitFor([&] { return enemy->curStateType == Skill; }));
    const Vec3 velocity = enemy->myRigidbody->velocity;
    enemy->SetReceiveAttack(1, {0, 5, 5});
    EXPECT_EQ(enemy->curStateType, Skill);
    EXPECT_EQ(enemy->myRigidbody->velocity, velocity);
}

TEST_F(EnemyRulesTest, AnEnemyLeavesTheListAndTheCountExactlyOnce) {
    standInFight();
    // The number and the list are kept separately, so both are compared.
    const auto expectLiving = [](int count) {
        EXPECT_EQ(data().curAttackModeEnemyNum, count);
        EXPECT_EQ(data().curAttackModeEnemyBionts.count(), count);
    };
    for (const std::string& name : {grunt, std::string("enemies/run/bat")}) {
        SCOPED_TRACE(name);
        const auto hidden = spawn(name, ahead), killed = spawn(name, ahead), forgotten = spawn(name, ahead);
        expectLiving(3);
        hidden->hide();
        expectLiving(2);
        kill(killed);
        // Death has already taken this one off the count. Hiding its body must not do so again, or
        // 1 would become 0.
        killed->hide();
        expectLiving(1);

        // As at the start of a run.
        data().curAttackModeEnemyBionts.clear();
        data().curAttackModeEnemyNum = 0;
        const auto newcomer = spawn(name, ahead);
        // This one was shown before the count was reset. Were it still to count itself out, the
        // newcomer's 1 would drop to 0.
        forgotten->hide();
        expectLiving(1);
        newcomer->hide();
        expectLiving(0);
    }
}

TEST_F(EnemyRulesTest, AReusedEnemyKeepsNothingOfItsLastLife) {
    standInFight();
    const auto assassin = spawn("enemies/arena/assassin", ahead, true)->get<ArenaEnemy>();
    const int firstHp = assassin->curHp;
    // Hit and hidden while its gravity is off, so that the next life would show leftovers of an
    // interrupted move.
    ASSERT_TRUE(game.waitFor([&] { return !assassin->myRigidbody->useGravity; }));
    assassin->SetReceiveAttack(1, Vec3::zero);
    assassin->hide();

    // At a higher level the full health must exceed the first life's, so neither the old value nor
    // the one after the hit can pass.
    data().CurEnemyLevelI(2);
    ASSERT_EQ(spawn("enemies/arena/assassin", {3, 2, 6})->get<ArenaEnemy>(), assassin);
    EXPECT_FALSE(assassin->isBoss);
    EXPECT_EQ(assassin->curStateType, Move);
    EXPECT_GT(assassin->curHp, firstHp);

    // It came in off the lane, and walks on to it.
    EXPECT_FALSE(assassin->isBorned);
    ASSERT_TRUE(game.waitFor([&] { return assassin->isBorned; }));
    EXPECT_EQ(assassin->position().x, hero().position().x);
    EXPECT_NEAR(assassin->position().y, hero().position().y, 0.1);
}

TEST_F(EnemyRulesTest, MoversFollowTheirStagesAndPicksTheirWeights) {
    standInFight();
    const auto build = [](const char* json) { return Content::instantiate(Json::parse(json).value()); };
    const auto looping = build(R"({"components": [{"class": "BossPart"}], "children": [{"name": "Mover", "components": [
        {"class": "LoopMove", "loopNum": 1, "isAutoHide": true,
         "moveStages": [{"speedV3": [0, 0, 2], "duration": 1}, {"speedV3": [0, 1, 0], "duration": 1}]},
        {"class": "EnemyMove3", "centerTF": ".."}]}]})");
    const auto escort = build(R"({"rotation": [0, 180, 0], "components": [{"class": "EnemyMoveState", "moveStages": [
        {"isKeepPlayerDistanceZ": true, "keepPlayerDistanceZ": 10, "speedZ": 8}]}]})");
    escort->setPosition(hero().position() + Vec3::forward * 30);

    game.seconds(5);
    // One pass moves it by (0, 1, 2) in 2 seconds. A loopNum of 1 means one repeat, so it ends at
    // (0, 2, 4) after 4 of the 5 seconds. The child carries the mover, yet it is the parent that
    // has moved.
    EXPECT_LT(distance(looping->position(), {0, 2, 4}), 0.15);
    EXPECT_FALSE(looping->children().front()->isActive());
    EXPECT_NEAR(escort->position().z, hero().position().z + 10, 1e-6);

    struct Entry {
        int weight;
    };
    Table<int> picks(3);
    for (int i = 0; i < 4000; ++i) ++picks[pickByWeight(Table<Entry>{{3}, {0}, {1}}, 1)];
    // Weights 3 and 1 of 4 give the first entry 3000 of 4000 picks; the margin of 150 is over five
    // standard deviations.
    EXPECT_NEAR(picks[0], 3000, 150);
    EXPECT_EQ(picks[1], 0);
    // With no weight at all, the second argument is the answer.
    EXPECT_EQ(pickByWeight(Table<Entry>{{0}, {0}}, 1), 1);
}

}  // namespace
}  // namespace ember
