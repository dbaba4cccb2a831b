/*
 * Plays hero skills, pet skills and hand-built bullets against dummies, then compares health,
 * hits, positions and time scale with worked-out amounts. The earlier tests fire skills through
 * the hero or pet that bringHero sets up, while the later ones build a bullet, timed skill or
 * spawner directly and fill in its fields as the component is added. Game time passes only through
 * calls on game, so each expectation belongs to the moment reached by the waits before it. Several
 * tests read health after earlier hits, so their blocks can't be reordered without changing the
 * sums.
 */
#include "battle/YardTest.h"
#include "battle/body/Bullet0.h"
#include "battle/skills/SpawnBullet1.h"
#include "battle/skills/SpawnSkill.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace ember {
namespace {

using enum Player::StateType;

class Skills : public YardTest {
protected:
    static constexpr int carp = 4;

    // The object is placed before the bullet is added, so the bullet begins at from, and setUp
    // goes along with add so its fields are set as part of adding.
    template <class SetUp>
    Ref<Object> shoot(const Vec3& from, SetUp setUp) {
        const auto bullet = Object::create("Shot");
        bullet->setPosition(from);
        bullet->add<Bullet0>(setUp);
        return bullet;
    }
};

// Each round brings in the hero anew and faces it towards a foe 2.6 away on the chosen side, so a
// skill that reached only to the right would fail under the trace "left".
TEST_F(Skills, EveryHeroSkillHurtsEndsAndCleansUpToEitherSide) {
    for (int heroI = 0; heroI < Data::heroCount; ++heroI) {
        for (const int skillI : {0, 1, 2, Player::fourthSkillI}) {
            for (const bool isRight : {true, false}) {
                SCOPED_TRACE(concat("hero ", heroI, ", skill ", skillI, isRight ? ", right" : ", left"));
                bringHero(heroI);
                walk(1, isRight);
                const auto foe = addDummy(isRight ? 2.6 : -2.6);
                hero->SetControlSkill(skillI);
                ASSERT_TRUE(waitForState(Move, 2));
                // Damage is counted only once no bullet is left; reading it when the hero is back
                // in Move could miss late hits.
                ASSERT_TRUE(game.waitFor([] { return !Object::findComponent<Bullet0>(); }, 3));

                // Damage is measured in weapon attacks so that one range fits heroes of different
                // strength: 700 damage at an attack of 100 gives 7, within 3.5 to 11. The factor
                // 1.0 keeps the division from dropping its fraction.
                const double weapons = 1.0 * foe->damage() / hero->curWeaponAttack;
                EXPECT_GT(weapons, skillI == Player::fourthSkillI ? 11 : 3.5);
                EXPECT_LT(weapons, skillI == Player::fourthSkillI ? 20 : 11);
                foe->object().destroy();
            }
        }
    }
}

TEST_F(Skills, HeroTwosAwakeningIsOutOnlyWhileItsStormLasts) {
    bringHero(2);
    hero->SetControlSkill(Player::fourthSkillI);
    ASSERT_TRUE(game.waitFor([&] { return data->isPlayer2Skill4Release; }, 2));
    EXPECT_TRUE(game.waitFor([&] { return !data->isPlayer2Skill4Release; }, 10));
    EXPECT_EQ(hero->curStateType, Move);
}

// The first reading comes 1.4 seconds after the skill starts, with time stopped and no hit yet;
// the second comes at 3.4 seconds, when time runs again and the strike has landed.
TEST_F(Skills, EveryPetFreezesTheGameAndThenStrikes) {
    for (int petI = 0; petI < Data::petCount; ++petI) {
        SCOPED_TRACE(petI);
        bringHero(0, petI);
        game.frames(20);
        const auto foe = addDummy(3);
        Pet::self->SetSkill();
        game.seconds(1.4);
        EXPECT_EQ(Clock::timeScale(), 0);
        EXPECT_TRUE(foe->hits.empty());
        game.seconds(2);
        EXPECT_EQ(Clock::timeScale(), 1);
        EXPECT_GT(foe->damage(), 300);
        EXPECT_FALSE(Pet::self->skill.skillObj->isActive());
        foe->object().destroy();
    }
}

TEST_F(Skills, ABorrowedPetHealsAndWaitsForAMissingHero) {
    bringHero(0, carp);
    // The pet is already in play, so clearing the saved index leaves a pet that the save does not
    // own.
    data->savePetI = -1;
    hero->curHp = 1;
    Pet::self->SetSkill();
    game.seconds(2);
    // Healing adds a fifth of full health to the 1 left: with a maximum of 100 that makes 21
    // against an expected 20, which the tolerance of 2 allows.
    EXPECT_NEAR(hero->curHp, 0.2 * hero->maxHp, 2);

    hero->object().destroy();
    // One frame passes before the position is noted, so the comparison covers only time in which
    // the hero is already gone.
    game.frames();
    const Vec3 left = Pet::self->position();
    game.frames(10);
    EXPECT_EQ(Pet::self->position(), left);
}

TEST_F(Skills, BulletsMoveTwiceAStepAndHitByTheirMode) {
    using Mode = Bullet0::AttackMode;
    const auto foes = {addDummy(20), addDummy(21)};
    // The blast lies midway between the two foes, and its radius of 2 reaches both. One frame is
    // enough for it to hit each once and hide.
    const auto blast = shoot({0, 1, 20.5}, [](Bullet0& it) { it.attackRadius = 2; });
    game.frames();
    EXPECT_FALSE(blast->isShown());
    for (const auto& foe : foes) EXPECT_EQ(foe->hits.count(), 1);

    const auto arrow = shoot({0, 1, -12}, [](Bullet0& it) {
        it.selfType = Bullet::SelfType::Enemy;
        it.attackMode = Mode::Collider;
        it.isAttackOneHp = true;
        it.attackRadius = 0.2F;
        it.speed = 6;
    });
    game.frames(30);
    // Thirty frames are half a second, in which a speed of 6 would cover 3 units; two moves a step
    // make it 6, from -12 to -6.
    EXPECT_NEAR(arrow->position().z, -6, 0.01);
    game.frames(40);
    EXPECT_EQ(hero->curHp, hero->maxHp - 1);

    shoot({0, 1, 0}, [](Bullet0& it) {
        it.selfType = Bullet::SelfType::Enemy;
        it.attackMode = Mode::Loop;
        it.isAttackOneHp = it.isPenetrateTarget = true;
        it.attackRadius = 1;
        it.attackCd = 0.5F;
    });
    game.seconds(1.2);
    // The loop hits at once, at 0.5 and at 1.0 seconds, so 1.2 seconds hold three hits of one
    // point. With the arrow's one, four are missing.
    EXPECT_EQ(hero->curHp, hero->maxHp - 4);
}

TEST_F(Skills, ATimedSkillCarriesItsOwnerAndLetsGoIfItIsCutShort) {
    const auto skill = Object::create("Leap", hero->object());
    skill->add<SpawnSkill>([](SpawnSkill& it) {
        // The first move lifts by 3 within 0.2 seconds and the next entry waits until 0.5, so the
        // reading at 0.4 finds the hero resting at the top and turned round.
        it.moves = {{.addLocalV3 = {0, 3, 0}, .duration = 0.2F, .nextInterval = 0.5F}, {.nextInterval = 0.1F}};
        it.rotates = {{.localRotateV3 = {0, 180, 0}, .nextInterval = 0.5F}, {.isToInitRotate = true}};
        it.FireTime = 1;
    });
    game.seconds(0.4);
    EXPECT_NEAR(hero->position().y, 3, 0.01);
    EXPECT_FALSE(hero->isLookRight);
    game.seconds(0.55);
    // At 0.95 seconds the later entries have turned the hero back and gravity is on again, but
    // FireTime has not run out, so the skill still shows until just after 1.
    EXPECT_TRUE(hero->isLookRight && hero->myRigidbody->useGravity && skill->isShown());
    game.seconds(0.1);
    EXPECT_FALSE(skill->isShown());

    skill->show();
    game.frames(5);
    // Hiding after five frames interrupts the lift. The hero can only land again if the skill
    // gives up its hold on being hidden.
    skill->hide();
    EXPECT_TRUE(game.waitFor([&] { return hero->curIsCollideGround; }, 1));
}

TEST_F(Skills, AWaveSpawnerKeepsItsPaceAndStartsOverWhenReused) {
    const auto spawner = Object::create("Spawner");
    spawner->setPosition({0, 5, 30});
    spawner->add<SpawnBullet1>([&](SpawnBullet1& it) {
        it.SpawnObjs = {data->diamondObj};
        it._Spawns = {{.WaveNum = 2, .WaveInterval = 1, .SpawnNum = 3}};
    });
    // Counts what lies within 1 of the spawner's own position, so both places must change
    // together.
    const auto spawned = [] { return Physics::overlapSphere({0, 5, 30}, 1, Data::self->triggerLayerMask).count(); };
    game.seconds(0.9);
    EXPECT_EQ(spawned(), 3);
    game.seconds(1.3);
    EXPECT_EQ(spawned(), 6);
    EXPECT_FALSE(spawner->isShown());
    spawner->show();
    game.frames();
    // The six from the first use are still there, so a restarted first wave of three makes nine.
    EXPECT_EQ(spawned(), 9);
}

}  // namespace
}  // namespace ember
