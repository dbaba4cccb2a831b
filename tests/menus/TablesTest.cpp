/*
 * Walks through the game's own price tables and holds each price against the largest pack on sale.
 * Prices are first gathered from heroes, weapons, wings, pets and chapters into one list, each
 * with a label that names it in a failure, and are then checked together. Since the tables answer
 * for the level that is currently saved, the loops raise the saved levels themselves as they go.
 */
#include "core/run/ChapterMgr.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "menus/UpgradeTest.h"
#include "menus/pets/PetLevel.h"
#include "menus/upgrades/BtnCtl.h"
#include "menus/upgrades/RoleUpgrade.h"
#include "menus/upgrades/WeaponLine.h"
#include "menus/wings/WingRules.h"

namespace ember {
namespace {

// The store's largest packs: a shortage of more could never be topped up at once.
constexpr int mostDiamonds = 400;
constexpr int mostCoins = 50000;
constexpr int heroLevelCap = 50;

// One price to check; a currency that is not asked for stays 0.
struct Cost {
    std::string what;
    int coins = 0, diamonds = 0;
};

using MenuTables = UpgradeTest;

TEST_F(MenuTables, NoStepCostsMoreThanTheLargestPackAndTheCapsHold) {
    startAtHeroSelection(0);
    std::vector<Cost> costs;

    press("SelectRolePanel.AdvanceBtn::RoleAdvanceBtn");
    const Ref<BtnCtl> heroButtons = ui().roleUpgrade->btnCtl;
    for (int heroI = 0; heroI < Data::heroCount; ++heroI) {
        EXPECT_EQ(ui().PlayerProperty[heroI].RoleMaxlevel, heroLevelCap) << "hero " << heroI;
        data().curPlayerI = heroI;
        data().savePlayers[heroI].level = 1;
        // The loop variable is the saved level itself, so raising it is what makes the button show
        // the next price. It stops before the cap, where there is no next step to pay for.
        for (int& level = data().savePlayers[heroI].level; level < heroLevelCap; ++level) {
            // The button shows what the next level costs.
            heroButtons->object().hide();
            // Showing the buttons again makes them work out their text for the changed level.
            heroButtons->object().show();
            const int shown = std::stoi(heroButtons->NeedText->text);
            const bool isInDiamonds = heroButtons->DiamondIma->object().isActive();
            costs.push_back(
                {concat("hero ", heroI, " level ", level), isInDiamonds ? 0 : shown, isInDiamonds ? shown : 0});
        }
        for (int step = 1; step < WeaponLine::maxLevel; ++step) {
            // Steps count on across weapons while the index names the weapon: with five levels to
            // each, step 5 belongs to weapon 0 and step 6 to weapon 1.
            const WeaponLine line{heroI, (step - 1) / Data::levelsPerWeapon, step};
            costs.push_back({concat("hero ", heroI, " weapon step ", step),
                             line.canIntensify() ? line.intensifyCoins() : 0,
                             std::max(line.advanceDiamonds(), line.oneKeyDiamonds())});
        }
    }
    for (int wingI = 0; wingI < Data::wingCount; ++wingI) {
        for (int& level = data().saveNormalWings[wingI].stageLevel; level < WingLevel::of(wingI).maxStageLevel;
             ++level) {
            // Read anew in each round, because the price follows the level that the loop has just
            // raised.
            const WingLevel wing = WingLevel::of(wingI);
            costs.push_back({concat("wing ", wingI, " level ", level), wing.upGradeCoinCost, wing.upGradeDiomandCost});
        }
    }
    for (int petI = 0; petI < Data::petCount; ++petI) {
        for (int& level = data().savePetLevels[petI]; level < PetLevel::of(petI).maxLevel; ++level) {
            const PetLevel pet = PetLevel::of(petI);
            costs.push_back({concat("pet ", petI, " level ", level), pet.upCostCoin, pet.upGradeDiomandCost});
        }
    }
    const auto& chapters = ChapterMgr::self->mainChapters;
    for (int chapterI = 0; chapterI < chapters.count(); ++chapterI) {
        costs.push_back({concat("chapter ", chapterI), chapters[chapterI].needCoin, chapters[chapterI].sweepDiamond});
    }

    // Guards against loops that gathered next to nothing, with which the checks below would pass
    // without testing much.
    ASSERT_GT(costs.size(), 300u);
    for (const Cost& cost : costs) {
        EXPECT_LE(cost.coins, mostCoins) << cost.what;
        EXPECT_LE(cost.diamonds, mostDiamonds) << cost.what;
        // The smaller of the two being at least 0 means that neither is negative.
        EXPECT_GE(std::min(cost.coins, cost.diamonds), 0) << cost.what;
    }
    EXPECT_FALSE(chapters[0].isBoss) << "the first chapter is the tutorial's";
}

}  // namespace
}  // namespace ember
