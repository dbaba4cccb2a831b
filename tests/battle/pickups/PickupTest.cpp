/*
 * Lays loot, power-ups and hazards in the yard and checks what they do to the hero's health,
 * effects and savings. Things placed on the hero's body are taken at once, while those placed
 * along the lane are met by walking or drawn in by the magnet.
 */
#include "battle/YardTest.h"
#include "battle/pickups/Loot.h"
#include "battle/pickups/SceneProp.h"
#include "engine/physics/Collider.h"

namespace ember {
namespace {

class Pickups : public YardTest {
protected:
    // The reference turns false once its object is destroyed, which is how the test knows the
    // power-up was taken.
    void take(std::string_view powerUp) {
        const auto prop = place(powerUp, hero->bodyCenterV3);
        game.frames(2);
        EXPECT_FALSE(prop) << powerUp;
    }

    Ref<Object> addHazard(double z) {
        const auto hazard = Object::create("Hazard");
        hazard->setLayer(data->diamondObj->layer());
        hazard->tag = SceneProp::tag;
        hazard->setPosition({0, 0.5, z});
        hazard->add<BoxCollider>([](BoxCollider& box) { box.isTrigger = true; });
        // One damage for each enemy level, counted from 0: level 2 takes 30.
        hazard->add<SceneProp>([](SceneProp& it) { it.attackWithLevels = {10, 20, 30, 40, 50}; });
        return hazard;
    }
};

TEST_F(Pickups, LootPaysItsWorthButNotWhileItBursts) {
    const int coins = data->saveCoin, diamonds = data->saveDiamond;
    place("pickups/silverCoin", {0, 1, 2});
    place("pickups/goldCoin", {0, 1, 4});
    const auto passed = place("pickups/goldCoin", {0, 1, -46});
    walk(30);
    // The silver and the gold coin ahead pay 4 together. The one far behind the hero pays nothing,
    // yet must be gone.
    EXPECT_EQ(data->saveCoin, coins + 4);
    EXPECT_FALSE(passed);

    place("pickups/diamond", hero->bodyCenterV3)->get<Loot>()->CoinExplode();
    game.seconds(0.5);
    EXPECT_EQ(data->saveDiamond, diamonds);
    game.seconds(0.5);
    EXPECT_EQ(data->saveDiamond, diamonds + 1);
}

TEST_F(Pickups, PowerUpsHealShieldConvertAndAttract) {
    hero->curHp = hero->maxHp / 2;
    take("pickups/heal");
    // Half plus 35 percent gives 0.85 of the maximum. A second heal would reach 1.2 and is cut off
    // at full health.
    EXPECT_NEAR(hero->curHp, 0.85 * hero->maxHp, 1);
    take("pickups/heal");
    EXPECT_EQ(hero->curHp, hero->maxHp);

    take("pickups/shield");
    EXPECT_TRUE(hero->shieldBuffEffectTF->isShown());

    const int coins = data->saveCoin;
    place("pickups/silverCoin", {0, 1, 4});
    const auto distant = place("pickups/silverCoin", {0, 1, 9});
    take("pickups/converter");
    take("pickups/magnet");
    game.seconds(10);
    // The silver coin at 4 is drawn in and pays 3 after conversion. The one at 9 is out of reach
    // and stays. Ten seconds also outlast the shield and the magnet.
    EXPECT_EQ(data->saveCoin, coins + 3);
    EXPECT_TRUE(distant->isShown());
    EXPECT_FALSE(hero->shieldBuffEffectTF->isShown());
    EXPECT_FALSE(hero->magnetBuffEffectTF->isShown());
}

TEST_F(Pickups, HazardsHurtByEnemyLevelAndABombClearsThoseNearby) {
    data->CurEnemyLevelI(2);
    addHazard(2);
    const auto near = addHazard(10), far = addHazard(40);
    walk(20);
    EXPECT_EQ(hero->curHp, hero->maxHp - 30);

    take("pickups/bomb");
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
}

}  // namespace
}  // namespace ember
