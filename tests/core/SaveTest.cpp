/*
 * Checks the saved values by writing preferences, starting the game and comparing what it writes
 * back. The path is from options.prefs through loading into Data::self, where values are
 * corrected, and then through saved() back to the stored form. Preferences and build switches must
 * be set before a start or restart, because they are read while loading. Later tests work on Data
 * directly and cover sums, payments and fighting power.
 */
#include <limits>
#include <optional>

#include "GameTest.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/platform/SystemTime.h"
#include "menus/endless/AttackEndlessRank.h"

namespace ember {
namespace {

using SaveTest = GameTest;

// One stored number, with what an empty save must give for it and what a second value must come
// back as.
struct Key {
    std::string name;
    int initial;
    int other;  // a valid value that is not the initial one
};

/// The format that installed games have written.
std::vector<Key> saveKeys() {
    // These values have to be valid together, because loading checks some against others. The last
    // pay day is today, as the day's sum is dropped on another day. Pet 2 can be chosen only
    // because PetLevels2 is set above 0 further down.
    std::vector<Key> keys{{"Coin", 0, 1234},
                          {"Diamond", 0, 56},
                          {"PetFood", 0, 7},
                          {"ShieldNum", 0, 8},
                          {"IsMusic", 1, 0},
                          {"GameTeachI", -1, 2},
                          {"EquipPetI", -1, 3},
                          {"PetI", -1, 2},
                          {"UpdateVersion", 0, 4},
                          {"LastPayDayOfYear", 0, SystemTime::now().dayOfYear()},
                          {"DayPayRmbNum", 0, 30},
                          {"AllPayRmbNum", 0, 90},
                          {"PayNum", 0, 5},
                          {"PassChapterI", -1, 12},
                          {"CoinPassChapterI", -1, 6},
                          {"AttackEndlessConvertWaveNum", 0, 21},
                          {"AttackEndlessPlayerI", -1, 1},
                          {"savePureAttackProgress", 0, 9}};
    for (const char* flag :
         {"IsVip0", "IsVip1", "IsVip2", "IsVip3", "isGiftAlreadyBuy", "isSaleBagBuyed", "isGreenBagBuyed",
          "isHeroBagBuyed", "IsLeftHand", "IsShowNewChapter", "IsOnlinePack", "saveIsSecondLogin"}) {
        keys.push_back({flag, 0, 1});
    }
    // Weapon and level have to agree: weapon 1 holds the levels 6 to 10, so 6, 7 and 8 all fit it.
    // The wing numbers 0 to 2 likewise belong to wings that are given a level below.
    for (int i = 0; i < 3; ++i) {
        keys.push_back({concat("Player", i, "Level"), i == 0 ? 1 : 0, 10 + i});
        keys.push_back({concat("Player", i, "WeaponsLevel"), 1, 6 + i});
        keys.push_back({concat("Player", i, "WeaponI"), 0, 1});
        keys.push_back({concat("Player", i, "NormalWingI"), -1, i});
        keys.push_back({concat("isPlayer", i, "Skill4Buyed"), 0, 1});
        keys.push_back({concat("IsSkill", i), 0, 1});
        keys.push_back({concat("OrderWingDeb", i), 0, 20 + i});
    }
    for (int i = 0; i < 5; ++i) {
        // The stage has the same value twice, as 0 is also what a larger stored stage is brought
        // back to.
        keys.push_back({concat("NormalWing", i, "StageI"), 0, 0});
        keys.push_back({concat("NormalWing", i, "StageLevel"), 0, 1 + i});
        keys.push_back({concat("PetLevels", i), 0, 2 + i});
    }
    // The states run 1, 2, 3 and start over, which covers the range up to 3.
    for (int i = 0; i < 30; ++i) keys.push_back({concat("Missions", i), 0, 1 + i % 3});
    for (int i = 0; i < 10; ++i) keys.push_back({concat("CoinMissions", i), 0, 1 + i % 3});
    return keys;
}

// Has the game write its state and lets a frame pass before the preferences are read.
Json saved(Session& game) {
    Data::self->SetSaveData();
    game.frames();
    return game.prefs();
}

TEST_F(SaveTest, EveryKeyHasItsDefaultAndSurvivesARestart) {
    game.start();
    std::vector<Key> keys = saveKeys();
    const auto& rivals = Data::self->attackEndlessRank->aiDatas;
    ASSERT_FALSE(rivals.empty());
    // The rivals' starting scores come from the game's own data, so their keys can be added only
    // after the start.
    for (int i = 0; i < rivals.count(); ++i) {
        keys.push_back(
            {concat("AIAttackEndlessConvertWaveNum", i), rivals[i].initConvetWaveNum, rivals[i].initConvetWaveNum + 7});
    }
    const Json fresh = saved(game);
    for (const Key& key : keys) {
        EXPECT_EQ(fresh[key.name], Json(key.initial)) << key.name;
        game.options.prefs.set(key.name, key.other);
    }

    // The first restart loads the values set above. The save and second restart then show that
    // what the game writes itself is read back unchanged.
    game.restart();
    saved(game);
    game.restart();
    const Json kept = saved(game);
    for (const Key& key : keys) EXPECT_EQ(kept[key.name], Json(key.other)) << key.name;
}

TEST_F(SaveTest, AValueOutsideWhatItCanMeanBecomesTheNearestValidOne) {
    const struct {
        const char* key;
        int stored, read;
    } cases[] = {{"Player0Level", -4, 1},
                 {"Player1Level", 999999, 50},
                 {"Player0NormalWingI", 7, -1},  // none, rather than a wing that is not owned
                 {"Player2NormalWingI", 4, -1},
                 {"Player1NormalWingI", -9, -1},
                 {"NormalWing2StageI", 3, 0},
                 {"NormalWing3StageLevel", 11, 10},
                 {"NormalWing4StageLevel", -1, 0},
                 {"PetLevels1", 99, 10},
                 {"PetLevels2", -3, 0},
                 {"Coin", -500, 0},
                 {"Diamond", -1, 0},
                 {"ShieldNum", -4, 0},
                 {"PetFood", -2, 0},
                 {"OrderWingDeb2", -7, 0},
                 {"CoinMissions4", -1, 0},
                 {"UpdateVersion", -3, 0},
                 {"LastPayDayOfYear", 400, 366},
                 {"AllPayRmbNum", -50, 0},
                 {"PayNum", -2, 0},
                 {"AIAttackEndlessConvertWaveNum0", -8, 0},
                 {"PetI", 2, -1},  // its level reads as 0
                 {"EquipPetI", 7, -1},
                 {"PassChapterI", 300, 29},
                 {"CoinPassChapterI", 10, 9},
                 {"Missions3", 8, 3},
                 {"AttackEndlessConvertWaveNum", -5, 0},
                 {"AttackEndlessPlayerI", 3, 2},
                 {"savePureAttackProgress", -1, 0},
                 {"IsMusic", 2, 0},
                 {"DayPayRmbNum", 30, 0}};  // spent on another day
    // All the cases go into a single save, so they also act on each other. PetLevels2 is stored as
    // -3 and read as 0, for instance, and that is why the stored choice of pet 2 becomes -1.
    for (const auto& each : cases) game.options.prefs.set(each.key, each.stored);
    game.start();
    const Json prefs = saved(game);
    for (const auto& each : cases) EXPECT_EQ(prefs[each.key].asInt(), each.read) << each.key;
}

TEST_F(SaveTest, AWeaponAndItsLevelReadAsOneLevelWithinThatWeapon) {
    // Each weapon of a line has five levels, counted along the whole line: weapon 4 holds the levels 21 to 25.
    const struct {
        // The weapon is settled first, within 0 to 4 and as 0 if missing, and the level is then
        // held within its five. Weapon 2 covers 11 to 15, so 0 becomes 11 and 13 stays. A level
        // never moves the weapon: 25 with weapon 0 becomes 5.
        std::optional<int> weaponI, level;  // as stored; none is a missing key
        int readWeaponI, readLevel;
    } cases[] = {{4, std::nullopt, 4, 21},
                 {0, 25, 0, 5},
                 {std::nullopt, 99, 0, 5},
                 {2, 0, 2, 11},
                 {2, 13, 2, 13},
                 {99, 30, 4, 25},
                 {-1, 7, 0, 5},
                 {3, -3, 3, 16}};
    for (const auto& each : cases) {
        // In the trace, -99 marks a key that is not stored.
        SCOPED_TRACE(testing::Message() << each.weaponI.value_or(-99) << " " << each.level.value_or(-99));
        // A new session for each row keeps one row's weapon out of the next.
        Session fresh;
        fresh.options.prefs = Json::object({{"Player1Level", 1}});
        if (each.weaponI) fresh.options.prefs.set("Player1WeaponI", *each.weaponI);
        if (each.level) fresh.options.prefs.set("Player1WeaponsLevel", *each.level);
        fresh.start();
        const Json prefs = saved(fresh);
        EXPECT_EQ(prefs["Player1WeaponI"].asInt(), each.readWeaponI);
        EXPECT_EQ(prefs["Player1WeaponsLevel"].asInt(), each.readLevel);
        EXPECT_EQ(fresh.errors(), 0);
    }
}

TEST_F(SaveTest, ANumberStoredAsTextIsReadAsThatNumberAndSavedBackAsOne) {
    // The space before the 3 is tested through PetI: pet 1 remains chosen only if its level is
    // read as more than 0.
    game.options.prefs = Json::object(
        {{"Coin", "500"}, {"Diamond", "12.7"}, {"ShieldNum", "lots"}, {"PetLevels1", " 3"}, {"PetI", "1"}});
    game.start();
    const Json prefs = saved(game);
    for (const auto& [key, read] : {std::pair("Coin", 500), {"Diamond", 12}, {"ShieldNum", 0}, {"PetI", 1}}) {
        // Comparing with a Json number also fails if the value is saved back as text.
        EXPECT_EQ(prefs[key], Json(read)) << key;
    }
}

TEST_F(SaveTest, TheBuildSwitchesEmptyTheWholeStoreOrPassEveryChapter) {
    // The last key is one the game doesn't know. It must vanish too, which shows that the store is
    // emptied as a whole and not key by key.
    game.options.prefs = Json::object({{"Coin", 50}, {"PassChapterI", 3}, {"someoneElses", 1}});
    game.options.set("Data.build", Json::object({{"isClearData", true}}));
    game.start();
    EXPECT_EQ(Data::self->saveCoin, 0);
    EXPECT_EQ(Data::self->GetMaxUnlockChapterI(), 0);
    EXPECT_FALSE(saved(game).find("someoneElses"));

    // Without this the switch that clears the data would still be in force at the restart.
    game.options.overrides.clear();
    game.options.set("Data.build", Json::object({{"isAllChapterPass", true}}));
    game.restart();
    const Data& data = *Data::self;
    // Passing the last chapter unlocks nothing beyond it, so the index stops at the count less
    // one.
    EXPECT_EQ(data.GetMaxUnlockChapterI(), Data::mainChapterCount - 1);
    EXPECT_EQ(data.saveGameTeachI, 2);
    EXPECT_THAT(data.saveIsSkills, testing::Each(true));
    EXPECT_EQ(saved(game)["PassChapterI"].asInt(), Data::mainChapterCount - 1);
}

TEST_F(SaveTest, SumsSaturateATakeBackStopsAtNoneAndAShortageSpendsNothing) {
    constexpr int most = std::numeric_limits<int>::max();
    game.start();
    Data& data = *Data::self;
    // One below the largest int, so adding 5 would overflow unless the sum is held at the limit.
    data.saveDiamond = most - 1;
    data.addDiamonds(5);
    EXPECT_EQ(data.saveDiamond, most);
    data.saveShieldNum = 3;
    data.addShields(-5);
    EXPECT_EQ(data.saveShieldNum, 0);
    EXPECT_TRUE(data.unlockPet(2));
    EXPECT_FALSE(data.unlockPet(2)) << "an owned pet keeps its level";
    EXPECT_EQ(data.savePetLevels[2], 1);

    data.saveCoin = 100;
    data.savePetFood = 3;
    EXPECT_FALSE(data.SetUseCoin(101));
    // Both are short here, 101 coins against 100 and 4 food against 3, and the coins are reported
    // first.
    EXPECT_EQ(data.SetUsePetFood(101, 4), Data::coinsShort);
    EXPECT_EQ(data.SetUsePetFood(100, 4), Data::materialShort);
    // Paying exactly what was there at the start works only if the refused attempts took nothing.
    EXPECT_EQ(data.SetUsePetFood(100, 3), Data::paid);
    EXPECT_EQ(data.saveCoin, 0);
    EXPECT_EQ(data.savePetFood, 0);
}

TEST_F(SaveTest, EveryUpgradeRaisesTheFightingPowerAndFourDigitsHoldIt) {
    game.start();
    Data& data = *Data::self;
    UiMgr& ui = *UiMgr::self;
    for (int heroI = 0; heroI < Data::heroCount; ++heroI) {
        // The lambda keeps the last power in its own variable, which starts at 0 for each hero.
        // std::exchange hands over the old value for the comparison and stores the new one for the
        // next call.
        auto expectStronger = [&, before = 0](const char* after) mutable {
            ui.setFightingPower();
            const int power = ui.uselessData[heroI].FightingPower;
            EXPECT_GT(power, std::exchange(before, power)) << "hero " << heroI << " after a level of the " << after;
            EXPECT_LE(power, 9999);
        };
        Data::SavePlayer& hero = data.savePlayers[heroI];
        while (hero.level < ui.PlayerProperty[heroI].RoleMaxlevel) {
            ++hero.level;
            expectStronger("hero");
        }
        while (hero.weaponsLevel < 25) {
            // The weapon is worked out from the level before the increase. Going from 5 to 6 gives
            // 5 / 5 = 1, the weapon whose first level is 6, and going from 24 to 25 gives 4.
            hero.weaponI = hero.weaponsLevel++ / Data::levelsPerWeapon;
            expectStronger("weapon");
        }
        // Wings and pets are shared by the heroes, so they are raised last and together, to reach
        // the highest power for this hero.
        for (int i = 0; i < Data::wingCount; ++i)
            data.saveNormalWings[i].stageLevel = data.normalWings[i]._stages[0].maxLevel;
        for (int i = 0; i < Data::petCount; ++i) data.savePetLevels[i] = ui.upPetCost[i].maxLevel;
        expectStronger("wings and pets");
        // Loads the saved state again, so the next hero is measured without the levels raised
        // here.
        data.SetLoadData();
    }
}

}  // namespace
}  // namespace ember
