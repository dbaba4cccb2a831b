/*
 * Tests the hero's side of a fight: blows, targets, shelter from harm, revival, awakening buffs
 * and the stats read from the save. Dummies placed by addDummy record the hits they take, and the
 * checks read those records. bringHero gives a fresh hero, so whatever feeds its stats has to be
 * in the save before that call.
 */
#include "battle/YardTest.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

using enum Player::StateType;
using HeroFight = YardTest;

TEST_F(HeroFight, EachBlowOfAChainLandsOnceAsItsBladeDoes) {
    for (int heroI = 0; heroI < Data::heroCount; ++heroI) {
        SCOPED_TRACE(heroI);
        bringHero(heroI);
        // Without critical hits the damage below can be worked out.
        hero->curCritRate = 0;
        const auto foe = addDummy(2.4), behind = addDummy(-1);
        for (int blow = 0; blow < hero->normalAttacks.count(); ++blow) {
            const Player::AttackClass& attack = hero->normalAttacks[blow];
            hero->SetControlAttack();
            // The next attack is asked for as soon as this blow lands, which keeps the chain
            // going. Blow 0 waits for one hit, blow 2 for three.
            ASSERT_TRUE(game.waitFor([&] { return foe->hits.count() > blow; }, 1));
            EXPECT_TRUE(hero->curAnimatorStateInfo.isName(concat("Attack", blow)));
            // The hit may show from 0.001 before the set moment to 0.061 after it, as a fraction
            // of the animation.
            EXPECT_NEAR(hero->curAnimatorStateInfo.normalizedTime, attack.FireWithAima + 0.03, 0.031);
            // Accepts about 1 below to 9 above the multiplied weapon attack.
            EXPECT_NEAR(foe->hits[blow].attack, attack.attackMultiple * hero->curWeaponAttack + 4, 5.01);
        }
        ASSERT_TRUE(waitForState(Move));
        // Counted again once the chain is over, to catch a blow that landed twice.
        EXPECT_EQ(foe->hits.count(), hero->normalAttacks.count());
        EXPECT_TRUE(behind->hits.empty());
        foe->object().destroy();
        behind->object().destroy();
    }
}

TEST_F(HeroFight, WalksUpToItsTargetAndKnocksItAway) {
    const auto foe = addDummy(-8), overhead = addDummy(1, 6);
    // The one overhead is nearer and first in the list, but out of reach at height 6. The hero
    // must pass it over, turn round and walk to the foe at -8.
    data->curAttackModeEnemyBionts = {overhead, foe};
    hero->curCritRate = 1;
    hero->SetControlAttack();
    ASSERT_TRUE(game.waitFor([&] { return !foe->hits.empty(); }, 2));
    EXPECT_FALSE(hero->isLookRight);
    EXPECT_LT(foe->hits[0].force.z, 0);
    EXPECT_TRUE(foe->hits[0].isCrit);
}

TEST_F(HeroFight, DealsOneOutsideFights) {
    data->curGameMode = GameMode::Run;
    const auto foe = addDummy(2);
    hero->SetControlRunAttack();
    ASSERT_TRUE(waitForState(Move));
    // In run mode neither weapon attack nor multiplier counts.
    EXPECT_EQ(foe->damage(), 1);
}

TEST_F(HeroFight, IsSparedWhenItShouldBe) {
    const std::pair<const char*, Action> shelters[] = {
        {"a shield", [&] { hero->SetShieldBuff(); }},
        {"a skill", [&] { hero->SetControlSkill(0); }},
        {"a win", [&] { data->isGameWin = true; }},
        {"the first chapter", [&] { data->savePassChapterI = -1; }},
    };
    // The same hit without shelter costs the full 100, which shows that the cases below are spared
    // for their own reason.
    hero->SetReceiveAttack(100, {});
    EXPECT_EQ(hero->curHp, hero->maxHp - 100);
    EXPECT_EQ(hero->curStateType, Hurt);
    for (const auto& [name, shelter] : shelters) {
        // Undoes the win, which would otherwise shelter the case after it as well.
        data->isGameWin = false;
        bringHero(0);
        shelter();
        hero->SetReceiveAttack(100, {});
        EXPECT_EQ(hero->curHp, hero->maxHp) << name;
    }
}

TEST_F(HeroFight, RegeneratesOnlyWhileAliveAndSpendsAFreeRevivalFirst) {
    constexpr int fox = 0;
    bringHero(0, fox);
    hero->SetReceiveAttack(100, {});
    game.seconds(2.5);
    // Healing comes in whole steps: 2.5 seconds hold two of them.
    EXPECT_EQ(hero->curHp, hero->maxHp - 100 + 2 * hero->curRecoverHpNum);

    data->curVipReviveNum = 1;
    hero->SetReceiveAttack(hero->curHp, {});
    game.seconds(1);
    // A second after death the health is still 0, though the fox would have healed by now.
    EXPECT_EQ(hero->curHp, 0);
    ASSERT_TRUE(waitForState(Move));
    EXPECT_EQ(hero->curHp, hero->maxHp);
    EXPECT_GT(hero->curShieldBuffTime, 0);
    EXPECT_EQ(data->curVipReviveNum, 0);
}

TEST_F(HeroFight, AwakeningBuffsRunOut) {
    // Reads the stat while buffed, lets the time run out and compares it with the plain value
    // times the factor. The margin of 0.51 allows for rounding: 1.5 * 15 is 22.5, but a whole
    // number can only be 22 or 23.
    const auto lasts = [&](double seconds, const std::function<double()>& stat, double factor) {
        const double buffed = stat();
        game.seconds(seconds + 0.1);
        EXPECT_NEAR(buffed, factor * stat(), 0.51);
    };
    hero->SetPlayer0GainBuff();
    lasts(8, [&] { return hero->curMoveSpeed; }, 2);

    bringHero(1);
    hero->SetPlayer1GainBuff();
    game.frames(10);
    lasts(10, [&] { return hero->curWeaponAttack; }, 1.5);

    bringHero(2);
    hero->SetPlayer2GainBuff();
    // The animator's speed is read during an attack, two frames in.
    hero->SetControlAttack();
    game.frames(2);
    lasts(12, [&] { return hero->myAnimator->speed; }, 3);
}

TEST_F(HeroFight, TakesItsStatsFromTheSave) {
    constexpr int tortoise = 1;
    data->savePlayers[0] = {.level = 10, .weaponsLevel = 7, .weaponI = 1};
    data->savePetLevels[tortoise] = 4;
    bringHero(0, tortoise);
    const Pet& pet = *Pet::self;
    // At a weapons level of 7, the second weapon has two additions of its own.
    EXPECT_EQ(hero->curWeaponAttack, hero->weapons[1].attackBase + 2 * hero->weapons[1].attackAddWithLevel);
    EXPECT_EQ(hero->maxHp,
              hero->maxHpBase + 10 * hero->maxHpAddWithLevel + Data::GetBuffTotalNum(pet.buffs, Buff::Type::MaxHp, 4));
    EXPECT_TRUE(hero->weapons[1].TFs[0]->isShown());
    EXPECT_FALSE(hero->weapons[0].TFs[0]->isShown());

    hero->SetReceiveAttack(100, {});
    // The pet's passive skill at level 4 is the share of the 100 that gets through, cut to a whole
    // number.
    EXPECT_EQ(hero->maxHp - hero->curHp, toInt(100 * pet.passiveSkill.valueAt(4)));
}

}  // namespace
}  // namespace ember
