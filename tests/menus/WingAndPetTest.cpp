/*
 * Drives the wing and pet screens through their named controls and checks the stored values, the
 * text on screen and which panel is open. Two fixtures build on UpgradeTest, whose helpers start
 * the game, press controls and read the save. Tests write prices and stock straight into the live
 * data after the start, so that shortages and totals come out as known numbers. Where payments are
 * held, the test gives the answer itself and can change the selection in between.
 */
#include "battle/hero/Player.h"
#include "core/run/ChapterMgr.h"
#include "core/run/RunExit.h"
#include "menus/UpgradeTest.h"
#include "menus/pets/MidPetCtl.h"
#include "menus/pets/PetPanel.h"
#include "menus/wings/WingRules.h"
#include "menus/wings/WingUpgrade.h"

namespace ember {
namespace {

constexpr const char* next = "SelectRolePanel.SelectRolePanel::showWingPanel";
constexpr const char* go = "WingUpPanel.WingUpPanel::GoCapter";
constexpr const char* wingButton = "WingUpPanel.BtnAndNeed::Intensify";
constexpr const char* raiseWing = "WingUpgrade.UpgradeNeed::Upgrade";
constexpr const char* raisePet = "PetPanel.SummonOrUpgrade::Advance";

class WingTest : public UpgradeTest {
protected:
    // Returns a reference into the save, so tests also assign through it to make a wing owned;
    // level 0 means not owned.
    static int& wingLevel(int wingI) { return data().saveNormalWings[wingI].stageLevel; }

    // Pressing the wing already worn would take it off, so the press is skipped then. The ASSERT
    // leaves just this helper: the calling test still runs on.
    void wear(int wingI) {
        if (wornWingI() != wingI) press("Wings/Wing" + std::to_string(wingI));
        ASSERT_EQ(wornWingI(), wingI);
    }
};

TEST_F(WingTest, AWingIsTriedOnBoughtAndRaisedToItsCap) {
    startAtHeroSelection();
    // With the checks below, these mean 100 + 10 per level in coins, 20 + 1 per level in diamonds
    // and 3 + 2 per level in feathers. Level 1 thus asks 110 coins and 5 feathers, level 2 asks 7
    // feathers or 22 diamonds, and level 3 asks 23 diamonds.
    ui().wingUpCost[2].wingStageCost[0] = {100, 10, 20, 1, 3, 2};
    data().normalWings[2]._stages[0].maxLevel = 4;
    data().normalWings[2]._stages[0]._buffs = {{Buff::Type::MaxHp, 100, 10}};
    // Cancels the hero's own level bonus, so that health without a wing is exactly 1000. An owned
    // wing then adds 100 + 10 per level: 1110 at level 1, 1140 at level 4.
    data().players[0]->maxHpBase = 1000 - data().players[0]->maxHpAddWithLevel;
    press(next);
    EXPECT_GE(wornWingI(), 1);
    wear(2);
    EXPECT_EQ(stat("Hp"), "1000 > 1110");
    press(wingButton);
    EXPECT_EQ(stored("NormalWing2StageLevel"), 1);
    EXPECT_EQ(stat("Hp"), "1110 > 1120");

    // Six feathers pay the 5 for level 2 and leave the 1 that the screen must report; the next
    // step needs 7 and falls back on diamonds.
    data().saveOrderWingDebs[0] = 6;
    press(wingButton);
    press(raiseWing);  // coins are short
    press("SecondSure::OnSure");
    EXPECT_EQ(stored("Coin"), 50000 - 110);
    EXPECT_TRUE(game.sees("当前拥有：1"));

    data().saveDiamond = 22;
    press(raiseWing);  // feathers are short
    press("钻石升级(22钻)");
    EXPECT_EQ(stored("Diamond"), 0);
    press(raiseWing);  // and now diamonds too
    press("钻石升级(23钻)");
    press("SecondSure::OnSure");
    // The purchase brings the empty purse to 50 before 23 are spent. That raises the wing from
    // level 3 to its cap of 4, where both health figures are equal.
    EXPECT_EQ(stored("Diamond"), 50 - 23);
    EXPECT_EQ(stored("NormalWing2StageLevel"), 4);
    EXPECT_EQ(stat("Hp"), "1140 > 1140");

    game.key("Escape");
    EXPECT_TRUE(game.sees("已满级"));
    // A second press on the worn wing takes it off, which is stored as -1.
    press("Wings/Wing2");
    EXPECT_EQ(stored("Player0NormalWingI"), -1);
    game.key("Escape");
    EXPECT_TRUE(game.isShown("SelectRolePanel.SelectRolePanel"));
}

TEST_F(WingTest, GoingOnInAWingThatIsNotOwnedAsksFirst) {
    startAtHeroSelection();
    press(next);
    wear(0);
    press(go);
    press("TipMessage::diamondBuyBtn");
    EXPECT_EQ(stored("IsVip1"), 1);
    EXPECT_EQ(wingLevel(0), 1);

    wear(3);
    press(go);
    press("继续游戏");
    EXPECT_EQ(wornWingI(), -1);
    EXPECT_EQ(wingLevel(3), 0);
    EXPECT_TRUE(game.isShown("CapterPanel.CapterPanel"));
}

TEST_F(WingTest, TheTutorialLeavesOnlyTheGoButtonWithinReach) {
    startAtHeroSelection(0);
    game.seconds(1);
    press(next);
    EXPECT_EQ(wornWingI(), -1);
    EXPECT_EQ(game.controls().size(), 1U);
    press(go);
    EXPECT_TRUE(game.isShown("CapterPanel.CapterPanel"));
    EXPECT_TRUE(game.state().teaching);
}

TEST_F(WingTest, OnXiaoMiTheScreenOpensWithTheBestOwnedWing) {
    game.options.set("Data.channelType", "XiaoMi");
    startAtHeroSelection();
    wingLevel(0) = wingLevel(2) = 1;
    press(next);
    EXPECT_EQ(wornWingI(), 2);
    press(go);
    EXPECT_TRUE(game.isShown("CapterPanel.CapterPanel"));
}

TEST_F(WingTest, ALateAnswerGrantsTheWingThatWasAskedFor) {
    startAtHeroSelection();
    press(next);
    holdPayments();
    wear(1);
    press(wingButton);
    // The selection moves on while the payment is pending: the grant has to follow the wing that
    // was asked for, not the one now worn.
    wear(4);
    answerPayment(true);
    EXPECT_EQ(wingLevel(1), 1);
    EXPECT_EQ(wingLevel(4), 0);

    wear(2);
    ui().wingUpgrade->OpenPanel();
    game.frames(2);
    press(raiseWing);
    press("WingUpgrade.WingUpgrade::close");
    wear(3);
    answerPayment(true);
    EXPECT_EQ(wingLevel(2), 1);
    EXPECT_EQ(wingLevel(3), 0);
}

TEST_F(WingTest, AWingFromTheSpecialUsersBagShowsOnTheUpgradeScreenBelowIt) {
    game.options.android.set("specialUser", true);
    startAtHeroSelection();
    ui().wingUpgrade->OpenPanel();
    game.frames(2);
    press(raiseWing);
    press("WingBuyBag::buyWingBag");
    EXPECT_EQ(wingLevel(ui().wingUpgrade->curWingI), 1);
    EXPECT_TRUE(game.sees("等级：1"));
}

TEST_F(WingTest, FromTheVictoryScreenTheBossChapterWaitsForTheRunToBeLeft) {
    constexpr int bossI = 4;
    startAtHeroSelection();
    auto& chapters = ChapterMgr::self->mainChapters;
    // Chapter 4 borrows the scene of chapter 0, so the level name alone can't tell the two apart
    // and curChapterI is checked as well.
    chapters[bossI].sceneName = chapters[0].sceneName;
    game.chapter(0);
    wingLevel(1) = data().curSavePlayer().normalWingI = 1;
    data().saveCoin = 9000;
    ui().GameWinPanelTF->show();
    game.seconds(3);
    // With 9000 coins but no feathers, the raise offers the way to the boss chapters instead.
    data().saveOrderWingDebs[0] = 0;
    ui().wingUpgrade->OpenPanel();
    game.frames(2);
    press(raiseWing);
    game.tap("TipMessage::OnSure");
    ASSERT_TRUE(RunExit::isLeaving());
    EXPECT_EQ(data().curChapterI, 0);

    ASSERT_TRUE(game.waitFor([&] { return game.isShown("CapterPanel.BossChapter"); }));
    EXPECT_EQ(game.state().level, "Clear");
    EXPECT_FALSE(ui().GameWinPanelTF->isShown());
    game.tap("Enter");
    ASSERT_TRUE(game.waitFor([&] { return game.isShown("GamePanel"); }));
    game.seconds(2);
    EXPECT_EQ(data().curChapterI, bossI);
    EXPECT_EQ(game.state().level, chapters[bossI].sceneName);
    EXPECT_TRUE(game.state().hero);
}

class PetScreenTest : public UpgradeTest {
protected:
    // The pet on show, which can differ from savePetI, the pet chosen to fight.
    static int selected() { return ui().PetPanelTF->midPetCtl->tempSelectNum; }
    void open() { press("SelectRolePanel.SelectRolePanel::GoPet"); }
};

TEST_F(PetScreenTest, APetIsSummonedRaisedAndChosen) {
    startAtHeroSelection();
    // Going from level 1 to 2 costs 100 + 10 = 110 coins and 5 food. At level 2 the factor 1.5
    // gives 7.5 food and 22.5 diamonds, cut to 7 and 22.
    ui().upPetCost[4] = {
        .coinBase = 100, .coinAddWithLevel = 10, .petFoodBase = 5, .diamondBase = 15, .costCliff = 1.5F, .maxLevel = 3};
    data().savePetLevels[0] = 1;
    data().savePetI = 0;
    open();
    game.key("Left");
    ASSERT_EQ(selected(), 4);
    holdPayments();
    press("PetPanel.SummonOrUpgrade::summon");
    game.key("Left");
    answerPayment(true);  // for the pet that was asked for
    EXPECT_EQ(data().savePetLevels, (Table<int>{1, 0, 0, 0, 1}));
    EXPECT_EQ(stored("PetI"), 4);
    // The answer also turns the screen back from pet 3 to the summoned pet 4, whose food price
    // this is.
    EXPECT_TRUE(game.sees("升级所需:5"));

    data().savePetFood = 11;
    press(raisePet);  // coins are short
    press("SecondSure::OnSure");
    answerPayment(true);
    EXPECT_EQ(stored("Coin"), 50000 - 110);
    EXPECT_EQ(stored("PetFood"), 6);

    ui().isShowSecond = false;  // diamonds are confirmed all the same
    press(raisePet);            // 7 food is needed
    press("钻石升级(22钻)");
    press("SecondSure::OnSure");
    answerPayment(true);
    EXPECT_EQ(stored("Diamond"), 50 - 22);
    EXPECT_EQ(stored("PetLevels4"), 3);
    EXPECT_TRUE(game.sees("已满级"));
    EXPECT_FALSE(game.sees("升级所需"));

    game.key("Right");
    press("PetPanel.Fight::GotoFight");
    EXPECT_EQ(data().savePetI, 0);
    EXPECT_TRUE(game.sees("已出战"));
}

TEST_F(PetScreenTest, WithoutTheStrictDisplayThePriceStandsBesideTheButton) {
    startAtHeroSelection();
    Data::isStrictUI = false;
    for (const char* screen : {next, "PetCorner"}) {
        press(screen);
        EXPECT_TRUE(game.sees("价格："));
        EXPECT_FALSE(game.sees("元购买"));
    }
}

TEST_F(PetScreenTest, TheRoadToTheBossChaptersLeavesNeitherAStrangeHeroNorTheCoinFlag) {
    startAtHeroSelection();
    data().savePetLevels[0] = 1;
    data().saveCoin = 9000;
    data().savePetFood = 0;
    // Leaves another hero on show and, with the next line, the flag set: the two leftovers that
    // the jump to the map must clear.
    turnTo(2);
    data().isInVipCoin = true;
    open();
    press(raisePet);
    press("TipMessage::OnSure");
    EXPECT_TRUE(game.isShown("CapterPanel.BossChapter"));
    EXPECT_FALSE(game.isShown("PetPanel.PetPanel"));
    EXPECT_FALSE(game.isShown("SelectRolePanel.SelectRolePanel"));
    EXPECT_EQ(data().curPlayerI, 0);
    EXPECT_FALSE(data().isInVipCoin);
}

TEST_F(PetScreenTest, WithNoBossChapterOpenTheRoadShowsTheFirstAndStartsNothing) {
    startAtHeroSelection(1);
    data().savePetLevels[0] = 1;
    data().saveCoin = 9000;
    data().savePetFood = 0;
    open();
    press(raisePet);
    EXPECT_TRUE(game.sees("口粮不足，前往通关BOSS副本可以获得口粮"));
    press("TipMessage::OnSure");
    game.seconds(2);
    EXPECT_THAT(game.state().screens, testing::ElementsAre("CapterPanel.CapterPanel"));
    EXPECT_FALSE(game.state().hero);
}

}  // namespace
}  // namespace ember
