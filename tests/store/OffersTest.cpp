/*
 * Plays through the offers that the game puts in front of the player: bags, gift packs, the double
 * gift box, the revive box, and goods sold during a run. Server settings are given to startWith as
 * underscore-separated texts, taps and keys lead to an offer, and answerPayment then decides the
 * waiting purchase. Many tests change the screen between the purchase and its answer, because the
 * grant has to fit the state that the answer finds. Results are read from the saved data, the
 * visible panels and the recorded platform calls.
 */
#include "battle/hero/Pet.h"
#include "battle/tutorial/TeachPanel.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "menus/chapters/Capter.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/pets/PetLevel.h"
#include "menus/title/StartPanel.h"
#include "services/center/QuorvelSDKCallback.h"
#include "store/StoreTest.h"
#include "store/bags/PetsBuyBag.h"
#include "store/gifts/DeadGiftBoxDataManager.h"
#include "store/offers/PackPanels.h"
#include "store/offers/RecommdItem.h"
#include "store/shop/CoinDiamond.h"
#include "store/shop/Player2ShopPanel.h"
#include "store/shop/ShopPanel.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class OffersTest : public StoreTest {
protected:
    /// Goes back to the title if need be, and into hero selection.
    void enterHeroSelection() {
        // Five presses bound the loop, so a title that never comes fails at the assertion below
        // instead of hanging the test.
        for (int presses = 0; presses < 5 && !game.isShown("Start.StartPanel"); ++presses) game.key("Escape");
        ASSERT_TRUE(game.waitForControl("StartGame"));
        tapThrough({"StartGame"});
    }
    // Looks in a fixed order and names the first bag that is shown, so "none" means that none of
    // the three is open.
    std::string openBag() const {
        for (const char* bag : {"GreenBag", "SaleBag", "HeroBag"}) {
            if (game.isShown(bag)) return bag;
        }
        return "none";
    }
    // The settings must be in place before the run starts. It returns with the hero dead and the
    // revive box in front.
    void openReviveBox(const char* settings) {
        startWith({{"DeadGiftBox", settings}});
        enterRun();
        die();
    }
    bool isHeroAlive() const { return game.state().hero->hp > 0; }
};

// Each order reads bag, page, limit, chance. "0_2_1_99" is the green bag on page 2, the pet
// screen, once, at 99; "0_0_9_0" is the same bag at hero selection with a chance of 0. Bags 1 and
// 2 are the sale and the hero bag.
TEST_F(OffersTest, TheCascadeOpensOneBagAndEachCloseOffersTheNext) {
    // On the pet screen the green bag, once. At hero selection a green bag that never wins, and the two others.
    startWith({{"SpecialGiftBox", "0_2_1_99,0_0_9_0,1_0_1_99,2_0_1_99"}});
    tapThrough({"StartGame"});
    EXPECT_EQ(openBag(), "none") << "an eligible bag that loses its draw ends the cascade";

    tapThrough({"HeroSelect/Pet"});
    // The green bag belongs to the pet screen, yet closing it leads on to the two bags that are
    // set for hero selection.
    for (const char* bag : {"GreenBag", "SaleBag", "HeroBag"}) {
        EXPECT_EQ(openBag(), bag);
        game.key("Escape");
    }
    // With the last bag closed, this press leaves the pet screen, so that it can be entered a
    // second time.
    game.key("Escape");
    tapThrough({"HeroSelect/Pet"});
    EXPECT_EQ(openBag(), "none") << "the limit is used up";
}

TEST_F(OffersTest, ABagWhosePaymentFailedStaysAway) {
    startWith({{"SpecialGiftBox", "0_0_9_99,1_0_9_99"}});
    tapThrough({"StartGame", "Buttons/Buy"});
    answerPayment(false);
    // A failed payment leaves the bag open for another try. It is the next visit that passes over
    // it, although its limit of 9 is far from used up.
    EXPECT_EQ(openBag(), "GreenBag");
    enterHeroSelection();
    EXPECT_EQ(openBag(), "SaleBag");
}

TEST_F(OffersTest, GiftOrdersPopInTheirOrderUpToTheirLimits) {
    // Passed over: an unknown gift, an order without a limit, a chance of 0, another page.
    startWith({{"ShowGiftsbox", "7_2_99_9,1_2_99,1_2_0_9,1_3_99_9,3_2_99_1,2_2_99_1"}});
    // Orders read gift, page, chance, limit. Of "3_2_99_1" and "2_2_99_1", gift 3 opens page 15 on
    // the first visit and gift 2 opens page 12 on the second. Both limits of 1 are then spent, so
    // the third visit stays on page 2, hero selection itself.
    for (const int page : {15, 12, 2}) {
        enterHeroSelection();
        EXPECT_EQ(game.state().page, page);
    }
}

TEST_F(OffersTest, TheTitleDrawsForAGiftEveryStepAndSaysItsWalkOnce) {
    startWith();
    // Set directly, with a chance of only 2 on page 1, so that many draws are lost before the pack
    // opens.
    QuorvelSDKCallback::self()->showGifts = {{.one = 3, .two = 1, .three = 2, .four = 1}};
    game.takeLog();
    int steps = 0;
    // The comma operator counts each time the condition is asked and then returns whether the
    // panel is shown.
    ASSERT_TRUE(game.waitFor([&] { return ++steps, game.isShown("Player2PackPanel"); }));
    EXPECT_GT(steps, 5) << "it lost some draws first";
    const std::vector<std::string> log = game.takeLog();
    // The draw is repeated at every step, but the line about the page must not be, or it would
    // flood the log.
    EXPECT_THAT(log, Contains("LogUiPos: 1").Times(1));
    EXPECT_THAT(log, Contains("UiPos:1").Times(1));
}

TEST_F(OffersTest, TheDoubleGiftBoxGivesAFreePageAndThenAPaidOne) {
    startWith({{"DoubleGiftBox", "1_2,2_2_100_5"}});
    tapThrough({"StartGame", "DoubleGift/Sheet/Take"});
    waitOutRewards();
    // The free page gives 200 coins and 3 diamonds and records no charge. The paid page adds 2000
    // and 10, which makes the 2200 and 13 below.
    EXPECT_EQ(std::pair(data().saveCoin, data().saveDiamond), std::pair(200, 3));
    EXPECT_THAT(takeCalls("setChargeId"), IsEmpty());

    tapThrough({"DoubleGift/Sheet/Take"});
    EXPECT_TRUE(game.sees("正在购买：超值加赠")) << "from the tap, named as the page sells it";
    // A second tap while the first request is open must not start another; the single 32 recorded
    // at the end confirms it.
    tapThrough({"DoubleGift/Sheet/Take"});
    EXPECT_TRUE(game.sees("“超值加赠”的支付还在等待结果"));
    answerPayment(true);
    waitOutRewards();
    EXPECT_FALSE(game.sees("还在等待结果"));
    EXPECT_EQ(std::pair(data().saveCoin, data().saveDiamond), std::pair(2200, 13));
    EXPECT_THAT(takeCalls("setChargeId"), ElementsAre(32));

    enterHeroSelection();
    EXPECT_FALSE(game.findControl("DoubleGift/Sheet/Take")) << "never again after a purchase";
}

TEST_F(OffersTest, TheBackKeyBelongsToTheDoubleGiftBoxOverTheScreenAndTheBagsUnderIt) {
    // At hero selection a bag of the cascade opens before the box, and a gift order's pack after it.
    startWith({{"DoubleGiftBox", "2_2_100_5"}, {"SpecialGiftBox", "0_0_9_99"}, {"ShowGiftsbox", "2_2_99_1"}});
    tapThrough({"StartGame"});
    const std::vector<const char*> under{"SelectRolePanel.SelectRolePanel", "GreenBag", "Player1PackPanel"};
    const auto expectShown = [&](const std::vector<const char*>& panels, std::string_view when) {
        for (const char* panel : panels) EXPECT_TRUE(game.isShown(panel)) << panel << ", " << when;
    };
    expectShown(under, "under the box");
    // Three presses would be enough to close the bag and move the screens beneath, if the box let
    // the key through.
    for (int presses = 0; presses < 3; ++presses) game.key("Escape");
    expectShown({"DoubleGiftBoxUI"}, "the free page is left only by claiming it");
    expectShown(under, "after the back key on the free page");
    // The question about leaving the game would mean that the key had reached the screens under
    // the box.
    EXPECT_FALSE(game.sees("退出游戏"));

    tapThrough({"DoubleGift/Sheet/Take"});
    waitOutRewards();
    ASSERT_TRUE(game.findControl("DoubleGift/Sheet/Close")) << "the paid page";
    game.key("Escape");
    EXPECT_FALSE(game.isShown("DoubleGiftBoxUI")) << "the paid page closes as its × does";
    // One press closes one layer: the green bag, which closes on the same key when it is in front,
    // is still open.
    expectShown(under, "once the box has closed");
    // The 200 coins are the free page's; leaving the paid page grants nothing.
    EXPECT_EQ(data().saveCoin, 200);
}

TEST_F(OffersTest, FreeClaimsDuringTheTutorialLeaveTheCarouselAlone) {
    // With -1 here the game starts in its tutorial, which the assertion below confirms. It has to
    // be set before startWith.
    game.options.prefs.set("PassChapterI", -1);
    startWith({{"DoubleGiftBox", "1_2_100_1"}});
    tapThrough({"StartGame"});
    ASSERT_TRUE(ui().teachPanel->isTeaching);
    // With 1 in the first place of the setting both pages are free, so two claims of 200 make 400
    // without a payment. With 2 there, as in the tests above, the second page is paid.
    for (int page = 0; page < 2; ++page) {
        tapThrough({"DoubleGift/Sheet/Take"});
        waitOutRewards();
    }
    EXPECT_EQ(data().saveCoin, 400);
    EXPECT_EQ(data().curPlayerI, 1);
    tapThrough({"Hero0", "Next"});
    EXPECT_FALSE(game.findControl("Carousel/Hero1")) << "the tutorial has led on from hero selection";
}

TEST_F(OffersTest, AFullHeartRevivesWithoutAChargeRecordAndTheBoxIsUsedUp) {
    openReviveBox("0_25_1");
    // The hero is checked before each tap, so the loop shows that nineteen taps are too few and
    // the twentieth revives.
    for (int tap = 0; tap < 20; ++tap) {
        EXPECT_FALSE(isHeroAlive());
        game.tap("ReviveGift/Sheet/Tap");
    }
    EXPECT_TRUE(isHeroAlive());
    EXPECT_THAT(takeCalls("setChargeId"), IsEmpty());

    // One text has a letter for a number and the other lacks a field. The box already shown has
    // brought showTimes to 0, and a half-read text must not fill it up again.
    DeadGiftBoxDataManager::GetArgs("0_x_5");
    DeadGiftBoxDataManager::GetArgs("0_3");
    EXPECT_EQ(*DeadGiftBoxDataManager::showTimes, 0) << "a malformed text changes nothing";
}

TEST_F(OffersTest, TheReviveBoxGivesWayWhileItsPaymentWaitsAndHonoursALateSuccess) {
    openReviveBox("0_2.5_1");
    tapThrough({"Sheet/Tap", "Sheet/Tap", "Sheet/Tap", "Sheet/Buy"});
    EXPECT_TRUE(game.sees("正在购买：复活")) << "named as the box sells it, not as the pay point's other goods";
    // Twelve seconds outlast the box's countdown, which ends between nine and ten, so the death
    // screen takes over with the payment still open.
    game.seconds(12);
    EXPECT_TRUE(game.isShown("DeadPanel")) << "the countdown ran on";
    EXPECT_TRUE(game.sees("正在购买：复活")) << "the death screen shows the wait that it took over";

    answerPayment(false);
    EXPECT_TRUE(game.isShown("DeadPanel"));
    // The same request is answered a second time: the failure kept the hero dead, and the success
    // that follows it still revives, with one charge recorded.
    answerPayment(true);
    EXPECT_FALSE(game.isShown("DeadPanel"));
    EXPECT_TRUE(isHeroAlive());
    EXPECT_THAT(takeCalls("setChargeId"), ElementsAre(32));
}

TEST_F(OffersTest, TheBuyButtonThatTakesTheHeartsPlaceSleepsThroughTheTapsMeantForTheHeart) {
    openReviveBox("100_1_3");
    // Both are fetched while the heart is still there. The point outlives the heart's control, and
    // the button is reached through the object tree before it takes the heart's place.
    const Vec2 spot = game.findControl("ReviveGift/Sheet/Tap")->point;
    const Ref<Control> buy = UiMgr::self->object().findChild("ReviveGift/Sheet/Buy")->get<Control>();
    // The taps follow each other two frames apart on one spot. The button comes in beneath them,
    // so the later taps land on it and must not buy.
    for (int tap = 0; tap < 4; ++tap) {
        game.tap(spot);
        game.frames(2);
    }
    EXPECT_TRUE(buy->isShown());
    EXPECT_FALSE(buy->interactable) << "it looks asleep";
    EXPECT_THAT(takeCalls("doCharge"), IsEmpty());
    EXPECT_FALSE(game.state().paying);

    // Half a second is enough to wake the button, and the same spot then starts exactly one
    // charge.
    game.seconds(0.5);
    EXPECT_TRUE(buy->interactable);
    game.tap(spot);
    EXPECT_EQ(takeCalls("doCharge").size(), 1U);
}

TEST_F(OffersTest, TheReviveBoxRunsOutIntoTheDeathScreen) {
    openReviveBox("0_3_1");
    game.seconds(9);
    // Nine seconds are still within the countdown and the tenth ends it, which pins its length
    // from both sides.
    EXPECT_FALSE(game.isShown("DeadPanel"));
    game.seconds(1);
    EXPECT_TRUE(game.isShown("DeadPanel"));
}

TEST_F(OffersTest, AVipBoughtFromTheDeathScreenStandsTheHeroUp) {
    startWith();
    enterRun();
    die();
    tapThrough({"DeadPanel::VipRelive", "Super/Buy"});
    answerPayment(true);
    waitOutRewards();
    // The VIP page is still open after the purchase; the hero stands up once it is closed.
    game.key("Escape");
    game.seconds(1);
    EXPECT_FALSE(game.isShown("DeadPanel"));
    EXPECT_TRUE(isHeroAlive());
    // Health alone would not show this: a hero with hp above 0 could still be held in the fallen
    // state.
    EXPECT_NE(game.state().hero->state, "Dead");
    // Each pause taken by the death screen and the VIP page must have been given back, or the run
    // would stand still.
    EXPECT_EQ(game.state().pauses, 0);
}

TEST_F(OffersTest, AVipAnsweredAfterItsPanelHasClosedStandsTheHeroUpAtOnce) {
    startWith();
    enterRun();
    die();
    // The page is closed with the request still open, so the answer finds the death screen in
    // front and has to revive with no further input.
    tapThrough({"DeadPanel::VipRelive", "Super/Buy", "Vip/Header/Back"});
    EXPECT_TRUE(game.isShown("DeadPanel"));
    answerPayment(true);
    waitOutRewards();
    EXPECT_TRUE(data().saveIsVip2);
    EXPECT_FALSE(game.isShown("DeadPanel"));
    EXPECT_TRUE(isHeroAlive());
    EXPECT_EQ(game.state().pauses, 0);
}

TEST_F(OffersTest, OnlyAVipBoughtInThatOpeningStandsTheHeroUp) {
    game.options.prefs.set("PassChapterI", 28);
    startWith();
    // The title is hidden and the chapter map opened directly, to buy the VIP there, before a run
    // and without a death.
    ui().startPanel->hide();
    ui().capterPanel->capter->goSelectChapter();
    game.seconds(1);
    tapThrough({"ChapterMap/Offers/Vip", "Super/Buy"});
    answerPayment(true);
    waitOutRewards();
    tapThrough({"Vip/Header/Back"});

    enterRun();
    // Set to 0 so that a revive counted for the VIP does not hide what opening the page does.
    data().curVipReviveNum = 0;
    die();
    // The page is opened from the death screen and left without buying. The purchase made earlier
    // on the map must not count for this opening.
    tapThrough({"DeadPanel::BecomeStrong", "WeaponUpgrade/Corner/Entries/Vip", "Vip/Header/Back"});
    EXPECT_TRUE(game.isShown("DeadPanel"));
    EXPECT_FALSE(isHeroAlive());
}

TEST_F(OffersTest, TheHero2PackLeavesAFallenHeroToTheDeathScreen) {
    startWith();
    enterRun(true);
    // The pack is closed while its payment waits, and the hero falls before the answer comes.
    tapThrough({"Hud/HeroPack", "Buttons/Buy", "Player2PackPanel/Sheet/Close"});
    die();
    answerPayment(true);
    waitOutRewards();
    // The hero is granted at level 1, but the purchase neither revives the fallen one nor puts
    // hero 2 in its place.
    EXPECT_EQ(data().savePlayers[2].level, 1);
    EXPECT_TRUE(game.isShown("DeadPanel"));
    EXPECT_FALSE(isHeroAlive());
    EXPECT_EQ(Player::self->id, data().curPlayerI);
}

TEST_F(OffersTest, TheHero2PackTakesOverAnEndlessRun) {
    startWith();
    enterRun(true);
    tapThrough({"Hud/HeroPack", "Buttons/Buy"});
    const double reached = Player::self->position().z;
    answerPayment(true);
    EXPECT_EQ(Player::self->id, 2);
    // The new hero goes on from where the old one was, not from the start of the run.
    EXPECT_NEAR(Player::self->position().z, reached, 1);
    game.seconds(5);
    // Standing at the right place is not enough; after five seconds it must have run on by more
    // than 10.
    EXPECT_GT(Player::self->position().z, reached + 10);
}

TEST_F(OffersTest, PetsComeIntoTheBattleOnlyBoughtAndABoughtOneThatIsOwnedRises) {
    startWith();
    // The first round buys the pet at level 1; the second finds it owned and raises it to 2.
    // Setting savePetI to -1 each time keeps the pet from coming along unbought.
    for (const int level : {1, 2}) {
        data().savePetI = -1;
        enterRun();
        ui().recommdItemPanel->showRecommdItem(4);
        game.seconds(0.5);
        EXPECT_EQ(std::pair(data().curPetI, bool(Pet::self)), std::pair(-1, false)) << "nothing comes for nothing";
        tapThrough({"Details/Buy"});
        answerPayment(true);
        waitOutRewards();
        EXPECT_EQ(std::tuple(data().curPetI, data().savePetLevels[4], bool(Pet::self)), std::tuple(4, level, true));
        EXPECT_EQ(game.prefs()["PetI"], Json(4));
    }
    // At the highest level a further purchase is answered but must not raise the level past
    // maxLevel.
    data().savePetLevels[4] = PetLevel::of(4).maxLevel;
    ui().recommdItemPanel->buyPet();
    answerPayment(true);
    EXPECT_EQ(data().savePetLevels[4], PetLevel::of(4).maxLevel);

    data().savePetI = -1;
    // Level 0 makes the pet unowned again, so that the shop's card has to do the same as the
    // recommended item.
    data().savePetLevels[4] = 0;
    enterRun();
    ui().shopPanel->SetShowShop();
    game.frames();
    tapThrough({"PetCard/Buy"});
    answerPayment(true);
    EXPECT_EQ(std::pair(data().curPetI, bool(Pet::self)), std::pair(4, true));
}

TEST_F(OffersTest, ThePetPackSendsItsLastPetToFightOnThePetScreenAlone) {
    // Pet 2 is owned at level 3 and chosen to fight, so both a lowered level and a changed choice
    // would be noticed.
    game.options.prefs.set("PetLevels2", 3);
    game.options.prefs.set("PetI", 2);
    startWith();
    const auto buyPack = [this] {
        game.seconds(0.5);
        tapThrough({"PetPackPanel/Sheet/Details/Buttons/Buy"});
        answerPayment(true);
        waitOutRewards();
    };
    ui().petPackPanel->show();  // as the victory screen's banner or a server gift opens it
    buyPack();
    // The four pets that were missing come in at level 1, and the owned one keeps its 3.
    EXPECT_THAT(data().savePetLevels, ElementsAre(1, 1, 3, 1, 1));
    EXPECT_EQ(game.prefs()["PetI"], Json(2));

    // Takes the last pet away, so that the second purchase has something to give.
    data().savePetLevels[4] = 0;
    tapThrough({"StartGame", "HeroSelect/Pet", "AllPets"});
    buyPack();
    EXPECT_EQ(data().savePetI, 4);
}

TEST_F(OffersTest, ThePetBagsPetIsTheOneThatFights) {
    game.options.android.set("specialUser", true);
    startWith();
    tapThrough({"StartGame", "HeroSelect/Pet", "Pick1", "Summon", "Details/Buy"});
    // Another pet is brought into view while the payment for pet 1 waits. The answer must go by
    // what was bought, not by what is shown.
    game.invoke("PetPanel.MidPetCtl", "showAvatar", 3.0);
    answerPayment(true);
    EXPECT_EQ(data().savePetI, 1);
    EXPECT_THAT(data().savePetLevels, ElementsAre(0, 1, 0, 0, 0));
}

TEST_F(OffersTest, AGoodsOfferOverARunLeavesTheRunsHeroAsItIs) {
    game.options.android.set("specialUser", true);
    startWith();
    enterRun();
    ui().shopPanel->SetShowShop();
    game.frames();
    for (const double good : {0.0, 1.0}) {
        game.invoke("ShopPanel.Recommend", "SetBuyRecommendGoodsItem", good);
        game.frames();
        // Either good may open one of these bags, whose buying method has the same name in both.
        for (const char* bag : {"WingBuyBag", "PlayerBuyBag"}) {
            if (game.isShown(bag)) game.invoke(bag, "buyWingBag");
        }
        answerPayment(true);
        waitOutRewards();
        EXPECT_EQ(data().curPlayerI, 0) << "the run's hero would fight with another's skills";
    }
    // Both goods went to hero 1, at level 1 with wing 4, while the run's hero stayed 0.
    EXPECT_EQ(std::tuple(data().savePlayers[1].level, data().savePlayers[1].normalWingI), std::tuple(1, 4));
}

TEST_F(OffersTest, TheBundleBoughtAsAListedGoodIsGranted) {
    startWith();
    game.invoke("ShopPanel.Recommend", "SetBuyRecommendGoodsItem", 3.0);
    answerPayment(true);
    // One payment grants three things: hero 1, wing 4 and pet 4, each at its first level.
    EXPECT_EQ(std::tuple(data().savePlayers[1].level, data().saveNormalWings[4].stageLevel, data().savePetLevels[4]),
              std::tuple(1, 1, 1));
}

TEST_F(OffersTest, PacksShowTheChannelsPriceEachTimeAndInEitherLayout) {
    game.options.set("Data.channelType", "XiaoMi");
    startWith();
    const std::vector<std::pair<Ref<Panel>, Ref<Text>>> packs{
        {ui().petPackPanel, ui().petPackPanel->petPackRMBText},
        {ui().player1PackPanel, ui().player1PackPanel->rmbText},
        {ui().player2PackPanel, ui().player2PackPanel->rmbText},
        {ui().player2ShopPanel, ui().player2ShopPanel->playerPackRMBText},
    };
    // The second pass opens the same panels again, so a price that was filled in on the first
    // showing alone would fail here.
    for (const bool isStrict : {true, false}) {
        Data::isStrictUI = isStrict;
        for (const auto& [panel, price] : packs) {
            SCOPED_TRACE(panel->object().name);
            panel->show();
            game.seconds(0.5);
            EXPECT_TRUE(price->isShown());
            EXPECT_EQ(price->text, "14");
            // The wording tells the layouts apart: the strict one says buy at once, the other says
            // claim, and neither shows both.
            EXPECT_EQ(game.sees("立即购买"), isStrict);
            EXPECT_EQ(game.sees("领取"), !isStrict);
            panel->hide();
        }
    }
}

TEST_F(OffersTest, AShortageIsOfferedTheSmallestPackThatCoversItOrTheLargest) {
    startWith();
    // 50 is just covered by pack 13 and 51 needs 14. Pack 15 covers 400; nothing covers 401, so
    // the largest is offered all the same.
    for (const auto [amount, payPoint] : {std::pair(50, 13), {51, 14}, {400, 15}, {401, 15}}) {
        EXPECT_EQ(ui().shopPanel->coinDiamond->GetPayDiamondIndex(amount), payPoint) << amount;
    }
}

}  // namespace
}  // namespace ember
