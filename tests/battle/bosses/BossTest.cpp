#include "battle/bosses/Boss.h"
#include "battle/bosses/Boss0A.h"
#include "battle/bosses/Boss0B.h"
#include "battle/enemies/EnemyTest.h"

namespace ember {
namespace {

using BossTest = EnemyTest;

TEST_F(BossTest, ABossFromThePoolIsABossEveryTimeAndTakesItsEscortAlong) {
    enter("BossWave");
    ASSERT_TRUE(game.waitFor([] { return Object::findComponent<Boss>() && data().curAttackModeEnemyNum == 2; }));
    const auto boss = Object::findComponent<Boss>();
    EXPECT_TRUE(hud().BossHP->isShown());

    boss->hide();
    boss->show();
    EXPECT_TRUE(boss->isBoss);

    const auto distant = spawn("enemies/run/lantern", {0, 60, 0});
    kill(boss);
    EXPECT_TRUE(data().isGameWin);
    EXPECT_EQ(data().curAttackModeEnemyNum, 1);
    EXPECT_FALSE(distant->isDead);
    EXPECT_TRUE(game.waitFor([] { return UiMgr::self->GameWinPanelTF->isShown(); }));
}

TEST_F(BossTest, TheDragonsHeadJoinsItsBodyWhoseClawsAllRetireAtItsDeath) {
    enter("TwoPhaseBoss");
    const auto head = game.find<Boss0A>();
    const auto body = game.find<Boss0B>();
    const auto& targets = data().curAttackModeEnemyBionts;
    ASSERT_TRUE(game.waitFor([] { return data().curAttackModeEnemyNum == 1; }));
    kill(head);
    EXPECT_FALSE(head->isDead);
    EXPECT_TRUE(targets.empty());
    EXPECT_TRUE(waitUntilHurt(head->deadTime - 1));

    ASSERT_TRUE(game.waitFor([&] { return body->isShown(); }));
    EXPECT_EQ(body->position().z, head->position().z);
    EXPECT_EQ(data().curAttackModeEnemyNum, 1);
    ASSERT_TRUE(game.waitFor([&] { return head->object().parent() == head->intoPartTF.get(); }));
    ASSERT_EQ(targets.count(), 2);

    const int maxHp = body->curHp;
    body->hurtMultiple = 2;
    targets[0]->SetReceiveAttack(10, Vec3::zero);
    EXPECT_EQ(body->curHp, maxHp - 20);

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
    body->curSkillCD = 0.001F;
    game.frames();
    EXPECT_EQ(body->curStateType, Move) << "the cooldown ran out after the state step";
    game.frames();
    EXPECT_EQ(body->curStateType, Skill);

    kill(Ref<Biont>(data().curAttackModeEnemyBionts[0]));
    ASSERT_EQ(body->curStateType, Dead);
    body->curSkillCD = 1;
    game.frames(3);
    EXPECT_LT(body->curSkillCD, 1);
}

using LongBossTest = EnemyTest;

TEST_F(LongBossTest, TheBotBeatsEveryKindOfBoss) {
    for (const char* level : {"BossWave", "PlacedBoss", "FlyBoss", "TwoPhaseBoss"}) {
        SCOPED_TRACE(level);
        enter(level);
        EXPECT_EQ(game.autoplay(180 * 60), Outcome::Won);
    }
}

}  // namespace
}  // namespace ember
