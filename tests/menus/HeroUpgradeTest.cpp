/*
 * Drives hero upgrades through the screen's buttons and checks the price shown, the money spent
 * and the level reached. A test starts on hero selection, may then overwrite the price table,
 * opens the upgrade screen and presses. Options that the game reads at its start are set before
 * that. The level helper reads the value in memory while stored reads the saved one, so a check
 * through stored also proves that the purchase was written out.
 */
#include "menus/UpgradeTest.h"
#include "menus/upgrades/BtnCtl.h"
#include "menus/upgrades/RoleUpgrade.h"

namespace ember {
namespace {

class HeroUpgradeTest : public UpgradeTest {
protected:
    static int& level(int playerI = 0) { return data().savePlayers[playerI].level; }
    // A reference into the screen's live price table, so assigning to it sets what the following
    // presses cost.
    static BtnCtl::upCost& costs() { return ui().roleUpgrade->btnCtl->upGradeNeed[0]; }

    void openAt(int heroLevel) {
        level() = heroLevel;
        ui().setFightingPower();
        game.frames();  // hero selection's buttons take their places for that level
        press("SelectRolePanel.AdvanceBtn::RoleAdvanceBtn");
    }
};

constexpr const char* upgrade = "RoleUpgrade.BtnCtl::Upgrade";

TEST_F(HeroUpgradeTest, EachLevelCostsWhatItShowsFromCoinsToDiamondsToTheCap) {
    startAtHeroSelection();
    // Below level 48 a step costs 100 + 10 * level coins, which makes 570 at 47. From 48 on it
    // costs 7 + 4 * (level - 48) diamonds: 7 first, then 11.
    costs() = {.CoinBase = 100,
               .CoinAddWithLevel = 10,
               .DiamondBase = 7,
               .DiamondAddWithLevel = 4,
               .CoinBecomeDiamondLevel = 48};
    data().saveCoin = 1000;
    data().saveDiamond = 100;
    const auto shownCost = [] { return ui().roleUpgrade->btnCtl->NeedText->text; };
    openAt(47);
    EXPECT_EQ(shownCost(), "570");
    const std::string before = stat("Hp");
    EXPECT_TRUE(showsAStep("Hp"));

    press(upgrade);
    EXPECT_EQ(stored("Coin"), 430);
    EXPECT_EQ(shownCost(), "7");
    EXPECT_TRUE(game.sees("等级：48"));
    // The part after "> " was the promised next value and must now open the row as the current
    // one: after "100 > 110" the row has to start with "110".
    EXPECT_THAT(stat("Hp"), testing::StartsWith(before.substr(before.find('>') + 2)));

    press(upgrade);
    press(upgrade);
    EXPECT_EQ(stored("Diamond"), 100 - 7 - 11);
    EXPECT_EQ(stored("Player0Level"), 50);
    EXPECT_TRUE(game.sees("已满级"));
    for (const char* row : {"Hp", "Defense", "SkillHurt"}) EXPECT_FALSE(showsAStep(row)) << row << ": " << stat(row);
    EXPECT_FALSE(game.findControl("RoleUpgrade.BtnCtl::OneKeyAdvanceJudge"));
    // The key must not buy a step past the cap either.
    game.key("Return");
    EXPECT_EQ(level(), 50);

    game.key("Escape");
    EXPECT_FALSE(game.isShown("RoleUpgrade.RoleUpgrade"));
    EXPECT_TRUE(game.isShown("SelectRolePanel.SelectRolePanel"));
}

TEST_F(HeroUpgradeTest, AShortageBecomesATopUpAndTheSpendIsRetried) {
    startAtHeroSelection();
    costs() = {.CoinBase = 100, .DiamondBase = 60, .CoinBecomeDiamondLevel = 2};
    openAt(1);
    holdPayments();
    press(upgrade);
    EXPECT_TRUE(game.sees("金币不足"));
    press("SecondSure::OnSure");
    answerPayment(false);
    EXPECT_EQ(level(), 1);

    press(upgrade);
    press("SecondSure::OnSure");
    answerPayment(true);
    // The pack brings 50000 coins and the 100 are spent by the retry, with no second press of the
    // upgrade button.
    EXPECT_EQ(stored("Coin"), 50000 - 100);
    EXPECT_EQ(stored("Player0Level"), 2);

    data().saveDiamond = 59;  // the pack covers the whole cost, not what is missing
    press(upgrade);
    press("SecondSure::OnSure");
    answerPayment(true);
    EXPECT_EQ(stored("Diamond"), 59 + 150 - 60);
    EXPECT_EQ(stored("Player0Level"), 3);
}

TEST_F(HeroUpgradeTest, TheOneKeyPurchaseNamesTheChannelsPriceAndRaisesTheHeroItWasFor) {
    game.options.set("Data.channelType", "XiaoMi");
    game.options.set("UiMgr.isShowSecondMoney", true);
    startAtHeroSelection();
    level(1) = 3;
    holdPayments();
    EXPECT_THAT(game.texts(), testing::Contains("14"));
    press("SelectRolePanel.AdvanceBtn::OneKeyAdvance");
    EXPECT_TRUE(game.sees("确认花费14元直接满级?"));
    press("TipMessage::OnSure");
    // Another hero comes into view while the payment is open. The level must still go to hero 0,
    // for whom it was asked, and hero 1 stays at 3.
    turnTo(1);
    answerPayment(true);
    EXPECT_EQ(stored("Player0Level"), 50);
    EXPECT_EQ(level(1), 3);

    press("SelectRolePanel.AdvanceBtn::RoleAdvanceBtn");
    press("RoleUpgrade.BtnCtl::OneKeyAdvanceJudge");
    EXPECT_TRUE(game.sees("确认花费14元直接满级?"));
    press("TipMessage::OnSure");
    answerPayment(true);
    EXPECT_EQ(stored("Player1Level"), 50);
    EXPECT_TRUE(game.sees("等级：50"));
}

TEST_F(HeroUpgradeTest, ASpecialUserBuysThroughTheBagsWithoutTheScreenHavingBeenOpen) {
    game.options.android.set("specialUser", true);
    startAtHeroSelection();
    press("SelectRolePanel.AdvanceBtn::OneKeyAdvance");
    EXPECT_EQ(level(), 1);
    press("SuperAwakeBuyBag::buyBag");
    EXPECT_EQ(stored("Player0Level"), 50);

    // At level 50 no step is left to buy, so the hero goes back to level 1 before the button is
    // tried.
    openAt(1);
    press(upgrade);
    EXPECT_TRUE(game.isShown("TreasureBuyBag"));
}

TEST_F(HeroUpgradeTest, EveryButtonOfAHeroWhoIsNotOwnedLeadsToTheirShop) {
    startAtHeroSelection();
    for (const auto& [playerI, price, shop] :
         {std::tuple{1, "28", "ShopPanel.ShopPanel"}, {2, "29", "Player2ShopPanel"}}) {
        // The start gives a level to hero 0 alone, so heroes 1 and 2 are not owned here.
        turnTo(playerI);
        EXPECT_THAT(game.texts(), testing::Contains(price));
        for (const char* button : {"HeroUpgradeEntry", "WeaponEntry", "SkillEntry"}) {
            press(button);
            EXPECT_TRUE(game.isShown(shop)) << button;
            game.key("Escape");
        }
    }
}

}  // namespace
}  // namespace ember
