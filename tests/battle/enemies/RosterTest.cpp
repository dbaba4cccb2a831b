// Every enemy that the game ships, against a hero who stands still.
#include "battle/enemies/ArenaEnemy.h"
#include "battle/enemies/EnemyTest.h"
#include "battle/enemies/RunEnemy.h"

namespace ember {
namespace {

// Fixture for trying one enemy at a time. Each round ends by emptying the field and waiting for
// the hero to recover, so the hurt seen in the next round belongs to the next enemy.
class RosterTest : public EnemyTest {
protected:
    /// Leaves only that one to be picked.
    template <class Entry>
    static void favour(Table<Entry>& entries, int index) {
        // Each weight is written, so what an earlier call left on a reused body does not matter.
        // Index 1 of three gives 0, 1, 0.
        for (int i = 0; i < entries.count(); ++i) entries[i].weight = i == index ? 1 : 0;
    }

    // Expects the enemy to be the last one counted: the count must be zero at the kill, before the
    // body is gone. Coins are noted first and may take up to 5 more seconds to arrive.
    void expectLootFrom(const Ref<Enemy>& enemy) {
        const int coins = data().curCoinGetNum;
        kill(enemy);
        EXPECT_EQ(data().curAttackModeEnemyNum, 0);
        EXPECT_TRUE(waitUntilGone(enemy));
        EXPECT_TRUE(game.waitFor([&] { return data().curCoinGetNum > coins; }, 5));
        clearField();
    }

    // Takes back whatever the pool has out, shots included if they came from it, then waits until
    // the hero can move again.
    void clearField() {
        data().objectPool->SetHideAll();
        EXPECT_TRUE(waitForHero(Player::StateType::Move));
    }

    /// One that stays where it is put, and waits to be told what to do.
    Ref<ArenaEnemy> spawnHeld(const std::string& name, double distance) {
        const auto enemy = spawn(name, {0, 0, distance})->get<ArenaEnemy>();
        // These are set after spawn has shown the enemy. A cooldown of 100 outlasts the test's
        // waits, so nothing starts until a test sets one to 0.
        enemy->moveSpeed = 0;
        enemy->curAttackCD = enemy->curSkillCD = 100;
        game.frames(2);
        return enemy;
    }
};

// For each skill a fresh enemy is held at the distance listed for that skill; the plain attacks
// then share one body at close range. The number of distances must match the number of skills, so
// a skill added to an enemy fails here until it is given a distance.
TEST_F(RosterTest, EveryAttackAndSkillOfTheArenasWarnsAndThenHurts) {
    const struct {
        std::string name;
        Table<double> skillDistances;
    } roster[] = {
        {"enemies/arena/grunt", {3}},      {"enemies/arena/archer", {7}},         {"enemies/arena/hound", {5}},
        {"enemies/arena/shield", {5}},     {"enemies/arena/bomber", {4}},         {"enemies/arena/spider", {2.2}},
        {"enemies/arena/mage", {4.6}},     {"enemies/arena/assassin", {8}},       {"enemies/arena/brute", {6}},
        {"enemies/arena/turret", {7}},     {"bosses/captain/boss", {7, 6, 6}},    {"bosses/mantis/boss", {6, 7, 2.4}},
        {"bosses/yeti/boss", {7, 2.4, 9}}, {"bosses/colossus/boss", {5, 2.4, 7}},
    };
    constexpr double timeToReact = 0.3;
    // The first wait has to run out unhurt, which proves the warning; the blow must then land
    // within 4 seconds more.
    const auto expectFairHit = [this] {
        EXPECT_FALSE(waitUntilHurt(timeToReact));
        EXPECT_TRUE(waitUntilHurt(4));
    };

    standInFight();
    for (const auto& [name, skillDistances] : roster) {
        SCOPED_TRACE(name);
        for (int skillI = 0; skillI < skillDistances.count(); ++skillI) {
            SCOPED_TRACE(skillI);
            const auto enemy = spawnHeld(name, skillDistances[skillI]);
            ASSERT_EQ(enemy->skills.count(), skillDistances.count());
            // The weights have to be set before the cooldown drops to 0, because from then on the
            // enemy may pick.
            favour(enemy->skills, skillI);
            enemy->curSkillCD = 0;
            expectFairHit();
            clearField();
        }

        const auto enemy = spawnHeld(name, 3);
        enemy->isBoss = false;
        for (int attackI = 0; attackI < enemy->attacks.count(); ++attackI) {
            // Put back before each attack, as the last one may have moved the enemy or the hero.
            enemy->object().setPosition(hero().position() + Vec3::forward * 1.4);
            favour(enemy->attacks, attackI);
            enemy->curAttackCD = 0;
            expectFairHit();
            // Holds off another attack during the pause, so that no late blow falls into the next
            // 0.3 seconds of warning.
            enemy->curAttackCD = 100;
            game.seconds(1);
        }
        expectLootFrom(enemy);
    }
}

// Each runner lives three times: it hurts and leaves by itself, is killed on arrival, and then
// must hurt again. The bombardier enters at z -5, behind the hero, so spawn turns it forward
// instead of back.
TEST_F(RosterTest, RunnersHurtThenLeaveByThemselvesAndComeBackWhole) {
    constexpr Vec3 low{0, 0.6, 12}, middle{0, 2.6, 15};
    const struct {
        std::string name;
        Vec3 entrance;
    } roster[] = {
        {"raider", low},   {"roller", low},        {"gunner", low},
        {"dart", low},     {"bat", middle},        {"wasp", middle},
        {"drone", middle}, {"diver", {0, 7.6, 9}}, {"bombardier", {0, 4.6, -5}},
    };

    standInFight();
    for (const auto& [name, entrance] : roster) {
        SCOPED_TRACE(name);
        const auto enemy = spawn("enemies/run/" + name, entrance);
        EXPECT_TRUE(waitUntilHurt(8));
        EXPECT_TRUE(waitUntilGone(enemy));
        EXPECT_EQ(data().curAttackModeEnemyNum, 0);
        clearField();

        kill(spawn("enemies/run/" + name, entrance));
        // Watching the first reference works because the pool hands out the same body again, which
        // the next line confirms.
        EXPECT_TRUE(waitUntilGone(enemy));
        ASSERT_EQ(spawn("enemies/run/" + name, entrance), enemy);
        EXPECT_TRUE(waitUntilHurt(8));
        clearField();
    }
    // Checked for its loot alone; it is not expected to hurt.
    expectLootFrom(spawn("enemies/run/lantern", middle));
}

TEST_F(RosterTest, EverySkillOfTheRunBossesHurtsAndEndsWithinTheHerosReach) {
    standInFight();
    for (const std::string name : {"serpent", "gunship", "roc"}) {
        for (const int skillI : {0, 1}) {
            SCOPED_TRACE(name + std::to_string(skillI));
            const auto boss = spawn("bosses/" + name + "/boss", {0, 2.6, 15}, true)->get<RunEnemy>();
            EXPECT_EQ(boss->curStateType, Enemy::StateType::Born);
            // Done while the boss is still in Born, before it can choose a skill.
            favour(boss->skills, skillI);
            boss->attackCheckDistance = 0;
            ASSERT_TRUE(game.waitFor([&] { return boss->curStateType == Enemy::StateType::Skill; }));
            EXPECT_TRUE(waitUntilHurt(5));
            ASSERT_TRUE(game.waitFor([&] { return boss->curStateType == Enemy::StateType::Move; }));

            // Once the skill is over, the boss must face the hero from less than 4 units away, or
            // the hero could not strike back.
            EXPECT_TRUE(boss->isFacing(hero().position()));
            EXPECT_LT(distance(boss->position(), hero().position()), 4);
            clearField();
        }
    }
}

TEST_F(RosterTest, SceneEnemiesHurtOnTouchAndFallToOneBlow) {
    standInFight();
    for (const std::string name : {"crab", "snapper", "urchin"}) {
        SCOPED_TRACE(name);
        const auto enemy = spawn("enemies/scene/" + name, Vec3::zero);
        // Scene enemies stay out of the fight's count, even while they stand on the hero.
        EXPECT_EQ(data().curAttackModeEnemyNum, 0);
        EXPECT_TRUE(waitUntilHurt(1));
        enemy->SetReceiveAttack(1, Vec3::zero);
        EXPECT_TRUE(enemy->isDead);
        // It is dead already, so the kill in there strikes a body; the coins must still come in
        // after that.
        expectLootFrom(enemy);
        // The reference is empty now: the object is gone, not waiting in the pool.
        EXPECT_FALSE(enemy);
    }
}

}  // namespace
}  // namespace ember
