/*
 * Buys each listed item through the game's own screens and checks that goods, payment counts and
 * popups change only when the payment is answered with a success. A table of sales supplies the
 * taps, pay point and expected gains, and each row runs once for an ordinary and once for a
 * special user. The tests share one path: start with the row's switches, enter a run if needed,
 * save a baseline, tap to the payment, answer it, then compare the save with the baseline. Late,
 * repeated and failed answers follow the same path with the seller left in between. Revives have
 * their own fixture, because there the run itself has to wait for the answer.
 */
#include <regex>

#include "engine/audio/AudioSource.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "services/payment/Payment.h"
#include "services/payment/PaymentWait.h"
#include "store/StoreTest.h"

namespace ember {
namespace {

// Where the game has to stand before the first tap. Chapter, Endless and Death all enter a run
// first, and Death then lets the hero fall; only Endless asks for the endless kind of run.
enum class Place { Title, Chapter, Endless, Death };

/// One way to buy one pay point.
struct Sale {
    // Becomes part of the test name, so it must be unique and hold only letters and digits, or
    // GoogleTest refuses the suite.
    const char* name;
    // Not a key: several rows may share one. Hero1Pet and Hero1Companion both charge 28, and 32
    // gives other goods as StarterBag than as GreenBag.
    int payPoint;
    /// From `place` up to and including the buy button.
    std::vector<const char*> taps;
    // Save keys with the amount each must grow by, not its final value. The comparison is exact,
    // so a good that grows without being listed fails the test as much as one that is absent. Left
    // empty, as for Revive, it demands that no good changes.
    std::map<std::string, int> gains;
    /// The offer bag that a special user gets on the way.
    const char* bag = nullptr;
    // Rows that start inside a run leave out the StartGame tap, since the tests have entered the
    // run before the first of `taps`.
    Place place = Place::Title;
    // Handed to startWith, for offers that come up by themselves only under certain settings.
    Json::Members switches = {};
    /// The reward popup, the upgrade popup of the screens that raise what they sell, or none.
    const char* popup = "AchievePanel";
    /// Where the offer bag shows another.
    const char* bagPopup = nullptr;
};

constexpr const char* start = "StartGame";
constexpr const char* hero0 = "Carousel/Hero0";
constexpr const char* hero1 = "Carousel/Hero1";
constexpr const char* hero2 = "Carousel/Hero2";
constexpr const char* shop = "Wallets/Coins";
constexpr const char* heroPage = "HeroUpgradeEntry";

// Builds the table afresh on each call, so salesThatMayBeLeft can remove rows from its own copy.
// The lambdas cover families of rows that differ only in a card, a key or an amount; the other
// rows are spelled out. A new way to buy needs only a new row here to be run by all SalesTest
// cases, and by the LateAnswerTest cases too unless its place is Death.
std::vector<Sale> allSales() {
    using Goods = std::map<std::string, int>;
    // Shared by the three rows that charge pay point 31: Vip1, Wing0 and SaleBag. Whichever screen
    // sells it, the same goods must arrive.
    const Goods vip1{{"IsVip1", 1}, {"NormalWing0StageLevel", 1}, {"Coin", 2000}, {"Diamond", 20}, {"ShieldNum", 3}};
    // Expected from pay point 19 both in the hero page's bundle and in the pushed Hero1Pack;
    // hero2Set does the same for 35.
    const Goods hero1Set{{"Player1Level", 1}, {"NormalWing4StageLevel", 1}, {"PetLevels4", 1}};
    const Goods hero2Set{{"Player2Level", 1}, {"NormalWing3StageLevel", 1}, {"PetLevels3", 1}};
    const auto currency = [](const char* name, int payPoint, const char* card, const char* key, int gain) {
        return Sale{name, payPoint, {start, shop, card}, {{key, gain}}, "TreasureBuyBag"};
    };
    // Wings are reached from the first hero's page by way of the fourth wing, then the card, then
    // the intensify button, which is the one that asks for the payment.
    const auto wing = [](const char* name, int payPoint, const char* card, Goods gains) {
        Sale sale{name,
                  payPoint,
                  {start, hero0, "Side/Next", "Wing4", card, "Action/Intensify"},
                  std::move(gains),
                  "WingBuyBag"};
        sale.popup = "UpPanel";
        // A special user buys from the bag instead of the wing screen and so sees the reward
        // popup, while an ordinary user sees UpPanel.
        sale.bagPopup = "AchievePanel";
        return sale;
    };
    const auto pet = [](const char* name, int payPoint, const char* card, const char* key) {
        return Sale{name, payPoint, {start, "HeroSelect/Pet", card, "Summon"}, {{key, 1}}, "PetsBuyBag"};
    };
    // These offers stand in front right after the start, brought up by the one switch, so two taps
    // reach the payment. They have no further offer bag, hence the null before the place.
    const auto pushed = [](const char* name, int payPoint, const char* key, const char* value, Goods gains) {
        return Sale{name, payPoint, {start, "Buttons/Buy"}, std::move(gains), nullptr, Place::Title, {{key, value}}};
    };
    return {
        currency("SmallCoinPack", 11, "Currencies/0", "Coin", 10000),
        currency("LargeCoinPack", 12, "Currencies/1", "Coin", 50000),
        currency("SmallDiamondPack", 13, "Currencies/2", "Diamond", 50),
        currency("MediumDiamondPack", 14, "Currencies/3", "Diamond", 150),
        currency("LargeDiamondPack", 15, "Currencies/4", "Diamond", 400),
        {"StarterBag", 32, {start, shop, "StarterBag"}, {{"IsVip0", 1}, {"Diamond", 10}}},

        {"Hero1", 18, {start, hero1, heroPage, "HeroCard/Buy"}, {{"Player1Level", 1}}, "PlayerBuyBag"},
        {"Hero1Wing", 23, {start, hero1, heroPage, "WingCard/Buy"}, {{"NormalWing4StageLevel", 1}}, "WingBuyBag"},
        {"Hero1Pet", 28, {start, hero1, heroPage, "PetCard/Buy"}, {{"PetLevels4", 1}}, "PetsBuyBag"},
        {"Hero1Companion", 28, {start, hero1, heroPage, "Companion/Buy"}, {{"PetLevels4", 1}}, "PetsBuyBag"},
        {"Hero1Bundle", 19, {start, hero1, heroPage, "BuyAll"}, hero1Set},
        {"Hero2", 34, {start, hero2, heroPage, "HeroCard/Buy"}, {{"Player2Level", 1}}, "PlayerBuyBag"},
        {"Hero2Wing", 22, {start, hero2, heroPage, "WingCard/Buy"}, {{"NormalWing3StageLevel", 1}}, "WingBuyBag"},
        {"Hero2Pet", 27, {start, hero2, heroPage, "PetCard/Buy"}, {{"PetLevels3", 1}}, "PetsBuyBag"},
        {"Hero2Bundle", 35, {start, hero2, heroPage, "BuyAll"}, hero2Set},

        {"Vip1", 31, {start, hero0, "OneYuanWing", "Buttons/Buy"}, vip1},
        {"Vip2",
         16,
         {start, "Offers/Vip", "Super/Buy"},
         {{"IsVip2", 1}, {"NormalWing1StageLevel", 1}, {"Coin", 8000}, {"Diamond", 80}}},
        {"Vip3",
         17,
         {start, "Offers/Vip", "Honour/Buy"},
         {{"IsVip3", 1}, {"NormalWing2StageLevel", 1}, {"Player1Level", 1}, {"Coin", 20000}, {"Diamond", 200}}},

        wing("Wing0", 31, "Wing0", vip1),
        wing("Wing1", 20, "Wing1", {{"NormalWing1StageLevel", 1}}),
        wing("Wing2", 21, "Wing2", {{"NormalWing2StageLevel", 1}}),
        pet("Pet0", 24, "Pick0", "PetLevels0"),
        pet("Pet1", 25, "Pick1", "PetLevels1"),
        pet("Pet2", 26, "Pick2", "PetLevels2"),
        {"AllPets",
         29,
         {start, "HeroSelect/Pet", "AllPets", "Buttons/Buy"},
         {{"PetLevels0", 1}, {"PetLevels1", 1}, {"PetLevels2", 1}, {"PetLevels3", 1}, {"PetLevels4", 1}}},
        {.name = "MaxLevel",
         .payPoint = 30,
         .taps = {start, hero0, "MaxLevel"},
         .gains = {{"Player0Level", 49}},
         .bag = "SuperAwakeBuyBag",
         .popup = "UpPanel"},
        {"AwakeningSkill",
         36,
         {start, hero0, "SkillEntry", "Buttons/Buy"},
         {{"isPlayer0Skill4Buyed", 1}},
         "AwakeSkillBuyBag"},

        pushed("GreenBag", 32, "SpecialGiftBox", "0_0_1_99", {{"Coin", 2000}, {"Diamond", 10}}),
        pushed("SaleBag", 31, "SpecialGiftBox", "1_0_1_99", vip1),
        pushed("HeroBag", 40, "SpecialGiftBox", "2_0_1_99",
               {{"Player2Level", 1}, {"Coin", 2000}, {"Diamond", 10}, {"ShieldNum", 3}, {"PetFood", 10}}),
        pushed("Hero1Pack", 19, "ShowBannerPlayer1", "1", hero1Set),

        {"Hero2Pack", 35, {"Hud/HeroPack", "Buttons/Buy"}, hero2Set, nullptr, Place::Endless},
        // One of the ten goes up at once.
        {.name = "Shields",
         .payPoint = 10,
         .taps = {"Hud/Shield"},
         .gains = {{"ShieldNum", 9}},
         .place = Place::Chapter,
         .popup = nullptr},
        {.name = "Revive", .payPoint = 33, .taps = {"DeadPanel::Relive"}, .place = Place::Death, .popup = nullptr},
    };
}

// The parameter pairs a sale with whether the user is special. Helpers that assert are void,
// because a GoogleTest ASSERT returns from the helper alone; a caller that must stop as well wraps
// the call in ASSERT_NO_FATAL_FAILURE.
class SalesTest : public StoreTest, public testing::WithParamInterface<std::tuple<Sale, bool>> {
protected:
    const Sale& sale = std::get<Sale>(GetParam());
    const bool isSpecialUser = std::get<bool>(GetParam());

    /// Through the offer bag and the confirmation, where there are any.
    void pressOnToPayment() {
        // A special user meets the bag in place of a direct payment, and the payment must not have
        // begun before the bag's own buy button is tapped. Rows without a bag take the ordinary
        // path for both kinds of user.
        if (isSpecialUser && sale.bag) {
            ASSERT_TRUE(game.isShown(sale.bag));
            EXPECT_FALSE(game.state().paying);
            tapThrough({"Details/Buy"});
        }
        // Some sellers ask for a confirmation and others go straight to the payment, so the button
        // is tapped only while no payment is running.
        if (!game.state().paying) tapThrough({"OnSure"});
        ASSERT_TRUE(game.state().paying);
        EXPECT_EQ(Payment::self->payPointI, sale.payPoint);
    }

    // Subtracts the baseline from the present save and keeps the goods that differ. With Coin at
    // 500 before and 2500 now, the result is {Coin: 2000}. A loss shows up as a negative entry, so
    // goods taken away are noticed too.
    Goods gainsSince(const Json& before) const {
        // Has to match the whole key, so counters such as PayNum or KeptReviveNum stay out of the
        // comparison. A new kind of good must be added here, or its gain goes unseen. Static, so
        // the pattern is compiled once.
        static const std::regex good(
            R"(Coin|Diamond|ShieldNum|PetFood|OrderWingDeb.|Player.Level|NormalWing.StageLevel|PetLevels.|IsVip.|isPlayer.*)");
        Goods gains;
        const Json now = game.prefs();
        for (const auto& [key, value] : now.members()) {
            const int gain = std::regex_match(key, good) ? value.asInt() - before[key].asInt() : 0;
            if (gain != 0) gains[key] = gain;
        }
        return gains;
    }
    // Stores the running data before reading the prefs. Used for the baseline, it keeps values
    // that were merely unsaved from looking like gains later; used after a failure, it brings out
    // goods that were given in memory alone.
    Json saveNow() {
        data().SetSaveData();
        game.frames();
        return game.prefs();
    }
    // A fingerprint of what a screen may leave behind: open pauses and the depth of both UI
    // stacks. Equal values before and after a purchase mean that each screen opened on the way has
    // been closed again.
    auto pausesAndStacks() const {
        return std::tuple(game.state().pauses, ui().PanelAction.count(), ui().UiPos.count());
    }

    /// Up to the payment, from a save taken at `place`. Returns that save.
    Json askForPayment() {
        game.options.android.set("specialUser", isSpecialUser);
        startWith(sale.switches);
        if (sale.place != Place::Title) enterRun(sale.place == Place::Endless);
        if (sale.place == Place::Death) die();
        // Taken after the run has begun and the hero has fallen, so that nothing these steps
        // change counts as a gain of the purchase.
        const Json before = saveNow();
        tapThrough(sale.taps);
        pressOnToPayment();
        return before;
    }
    /// By the ways back of the screens in front, until the buy button is out of reach. False where there is none.
    bool leaveTheSeller() {
        // Judges by the end of the path, so it fits the close and back buttons of any screen.
        const auto isWayBack = [](const ControlInfo& control) {
            return control.path.ends_with("/Back") || control.path.ends_with("/Close");
        };
        // Leaving may take several screens, so it goes on until the last tap's control is gone,
        // with four taps as the limit against a screen that keeps coming back.
        for (int taps = 0; taps < 4 && game.findControl(sale.taps.back()); ++taps) {
            const std::vector<ControlInfo> backToFront = game.controls();
            // Searches from the end of the list, which is the front of the screen: the way back of
            // the topmost screen must be tapped before those it covers.
            const auto wayBack = std::ranges::find_if(backToFront.rbegin(), backToFront.rend(), isWayBack);
            if (wayBack == backToFront.rend()) return false;
            game.tap(wayBack->path);
            game.seconds(0.5);
        }
        return !game.findControl(sale.taps.back());
    }
    /// The goods once, with their payment counted once.
    void expectDeliveredOnce(const Json& before) {
        EXPECT_EQ(gainsSince(before), sale.gains);
        EXPECT_THAT(takeCalls("setChargeId"), testing::ElementsAre(sale.payPoint));
        // Pay point 32 gives its goods without raising the payment count. With PayNum at 4 before,
        // a sale at 31 must leave 5 and one at 32 must leave 4.
        const int counted = sale.payPoint == 32 ? 0 : 1;
        EXPECT_EQ(data().savePayNum - before["PayNum"].asInt(), counted);
        // Repeats the success for a payment already delivered. Goods, charge reports and the
        // paying flag must all stay as they are.
        answerPayment(true);
        EXPECT_EQ(gainsSince(before), sale.gains) << "a second answer";
        EXPECT_THAT(takeCalls("setChargeId"), testing::IsEmpty());
        EXPECT_FALSE(game.state().paying);
    }
};

// Walks one sale through no answer, a failure and then a success on a second try, all against the
// same baseline, so anything handed out early still shows at the end.
TEST_P(SalesTest, OnlyASuccessGivesTheGoods) {
    game.options.android.set("specialUser", isSpecialUser);
    startWith(sale.switches);
    if (sale.place != Place::Title) enterRun(sale.place == Place::Endless);
    // Recorded before the hero falls, because a successful revive has to lead back to the running
    // game and not to the death screen.
    const auto atRest = pausesAndStacks();
    if (sale.place == Place::Death) die();
    const Json before = saveNow();

    tapThrough(sale.taps);
    ASSERT_NO_FATAL_FAILURE(pressOnToPayment());
    EXPECT_THAT(game.seenPaymentWords(), testing::HasSubstr("正在购买"))
        << "the request says from the tap that it waits";
    EXPECT_THAT(coveredByTheBand(), testing::IsEmpty());
    game.seconds(1);
    EXPECT_THAT(gainsSince(before), testing::IsEmpty()) << "without an answer";
    answerPayment(false);
    saveNow();
    EXPECT_THAT(gainsSince(before), testing::IsEmpty()) << "after a failure";
    EXPECT_THAT(takeCalls("setChargeId"), testing::IsEmpty());

    // Some bags stay open after a failure.
    if (!sale.bag || !game.isShown(sale.bag)) tapThrough({sale.taps.back()});
    ASSERT_NO_FATAL_FAILURE(pressOnToPayment());
    answerPayment(true);
    EXPECT_EQ(gainsSince(before), sale.gains);
    // Picks the popup that follows the path taken. Wing1 expects UpPanel for an ordinary user and
    // AchievePanel for a special one; Shields and Revive expect none, and the check is skipped.
    const char* popup = isSpecialUser && sale.bagPopup ? sale.bagPopup : sale.popup;
    if (popup) EXPECT_TRUE(game.isShown(popup)) << popup;
    EXPECT_THAT(takeCalls("setChargeId"), testing::ElementsAre(sale.payPoint));

    // Reads the shown power first and then recomputes it. Had the purchase not refreshed it, the
    // recomputation would change the number.
    const int power = ui().uselessData[0].FightingPower;
    ui().setFightingPower();
    EXPECT_EQ(power, ui().uselessData[0].FightingPower) << "the fighting power was stale";

    game.seconds(4);
    // Closes whatever the purchase left open with the back key and stops once the state at rest is
    // reached. Five presses are the limit, so a screen that will not close fails the next check
    // instead of hanging the test.
    for (int presses = 0; presses < 5 && pausesAndStacks() != atRest; ++presses) game.key("Escape");
    EXPECT_EQ(pausesAndStacks(), atRest);
}

/// A sale's name, and whether a special user buys it.
std::string saleName(const testing::TestParamInfo<std::tuple<Sale, bool>>& info) {
    // Gives Hero1 and Hero1AsSpecialUser for the two runs of one row.
    return std::get<Sale>(info.param).name + std::string(std::get<bool>(info.param) ? "AsSpecialUser" : "");
}

INSTANTIATE_TEST_SUITE_P(EveryPayPoint, SalesTest, testing::Combine(testing::ValuesIn(allSales()), testing::Bool()),
                         saleName);

/// The sales whose answers may come after the player has gone on: all but the revive, whose run waits for its answer
/// and which `RevivesTest` takes.
std::vector<Sale> salesThatMayBeLeft() {
    std::vector<Sale> sales = allSales();
    std::erase_if(sales, [](const Sale& sale) { return sale.place == Place::Death; });
    return sales;
}

// The charge call fails, so the player must be told at once and no payment may remain open. A
// success sent afterwards belongs to no request and must give nothing.
TEST_P(SalesTest, ARequestThatCannotReachTheStoreSaysSoAndLeavesNothingWaiting) {
    game.options.android.set("specialUser", isSpecialUser);
    startWith(sale.switches);
    if (sale.place != Place::Title) enterRun(sale.place == Place::Endless);
    if (sale.place == Place::Death) die();
    const Json before = saveNow();
    // Set only after the baseline is saved, just before the taps that lead to the charge.
    game.android().settings.failingCalls = {"doCharge"};

    tapThrough(sale.taps);
    if (isSpecialUser && sale.bag) tapThrough({"Details/Buy"});
    // Looks for the confirmation itself, since the paying flag cannot tell here whether one is
    // still due: a failed request leaves it false as well.
    if (game.findControl("OnSure")) tapThrough({"OnSure"});
    EXPECT_TRUE(game.sees(PaymentWait::unavailable));
    EXPECT_FALSE(game.sees("正在购买"));
    EXPECT_FALSE(game.state().paying);
    answerPayment(true);
    saveNow();
    EXPECT_THAT(gainsSince(before), testing::IsEmpty()) << "the store never heard of it";
}

// A type of its own so that its tests can be instantiated with the shorter list; the instantiation
// of SalesTest does not reach tests of a derived fixture.
class LateAnswerTest : public SalesTest {};

TEST_P(LateAnswerTest, ASuccessAfterTheSellerIsLeftStillGivesTheGoods) {
    const Json before = askForPayment();
    // Empties the recorded calls, so that expectDeliveredOnce sees only the report made by the
    // success.
    takeCalls("setChargeId");
    // The HUD sells shields without a screen of its own: the run goes on under the payment.
    EXPECT_EQ(leaveTheSeller(), sale.payPoint != PayPoint::shields);
    EXPECT_TRUE(game.state().paying);
    answerPayment(true);
    expectDeliveredOnce(before);
}

// A failure is not final: a success that follows it must still deliver, and a third answer must
// add nothing.
TEST_P(LateAnswerTest, ALateSuccessAfterAFailureGivesTheGoodsOnce) {
    const Json before = askForPayment();
    answerPayment(false);
    leaveTheSeller();
    EXPECT_THAT(gainsSince(before), testing::IsEmpty());
    answerPayment(true);
    expectDeliveredOnce(before);
}

INSTANTIATE_TEST_SUITE_P(EveryPayPointLeft, LateAnswerTest,
                         testing::Combine(testing::ValuesIn(salesThatMayBeLeft()), testing::Bool()), saleName);

/// One way to pay for a revive, and the way to leave its seller.
struct Revive {
    const char* name;
    int payPoint;
    Json::Members switches;
    std::vector<const char*> taps;
    // The control that steps back from the seller. For DeathScreen it is the death screen's own
    // close button, for GiftBox the one on the gift's sheet.
    const char* leave;
};

// Found by GoogleTest through the namespace, so a failure names the revive instead of dumping the
// bytes of the struct.
void PrintTo(const Revive& revive, std::ostream* out) {
    *out << revive.name;
}

class RevivesTest : public StoreTest, public testing::WithParamInterface<Revive> {
protected:
    const Revive& revive = GetParam();

    void askForRevive() {
        startWith(revive.switches);
        enterRun();
        die();
        tapThrough(revive.taps);
        ASSERT_TRUE(game.state().paying);
    }
    // Checks for a hero at all first, as there may be none outside a run, for example on hero
    // selection.
    bool isHeroUp() const { return game.state().hero && game.state().hero->state != "Dead"; }
};

// While the answer is due, neither the close buttons nor the back key nor ten seconds may end the
// run; the success then has to stand the hero up, clear the pauses and report the charge once.
TEST_P(RevivesTest, TheRunWaitsForAPendingRevive) {
    askForRevive();
    tapThrough({revive.leave, "DeadPanel::close"});
    game.key("Escape");
    game.seconds(10);
    EXPECT_TRUE(game.isShown("DeadPanel"));
    EXPECT_TRUE(game.state().paying);

    takeCalls("setChargeId");
    answerPayment(true);
    EXPECT_TRUE(isHeroUp());
    EXPECT_FALSE(game.isShown("DeadPanel"));
    EXPECT_EQ(game.state().pauses, 0);
    EXPECT_THAT(takeCalls("setChargeId"), testing::ElementsAre(revive.payPoint));
}

TEST_P(RevivesTest, AStoreThatNeverAnswersHoldsTheDeathScreenAMinuteAtMostAndSaysSo) {
    askForRevive();
    tapThrough({revive.leave});
    // Stops five seconds short of the limit, to see the screen still held. The five seconds
    // further down then carry the wait past it, and the same back key lets the player go.
    game.seconds(PaymentWait::patienceSeconds - 5);
    tapThrough({"DeadPanel::close"});
    EXPECT_TRUE(game.sees(PaymentWait::buying("复活")));
    game.key("Escape");
    EXPECT_TRUE(game.isShown("DeadPanel"));
    // The tip is then seen alone, over the death screen.
    EXPECT_TRUE(game.sees(PaymentWait::stillWaiting("复活"))) << "the back key says why it does nothing";

    game.seconds(5);
    game.key("Escape");  // the tip first
    EXPECT_FALSE(game.sees(PaymentWait::buying("复活")));
    EXPECT_TRUE(game.sees(PaymentWait::gaveUpHeading));
    // Drops the calls recorded so far, so the death log found below must come from leaving the
    // death screen.
    game.android().takeCalls();
    game.key("Escape");
    ASSERT_TRUE(game.waitFor([this] { return game.isShown("SelectRolePanel.SelectRolePanel"); }));
    EXPECT_THAT(takeCalls("sendLogT"), testing::Contains(static_cast<int>(Logment::LogParam::DEATH_TYPE)));
    EXPECT_TRUE(game.state().paying) << "the bridge itself has no time-out";
}

TEST_P(RevivesTest, ALateReviveComesBackToTheBattleOverTheScreensThatTheDeathScreenOpened) {
    askForRevive();
    for (const char* menu : {"DeadPanel::BecomeStrong", "DeadPanel::VipRelive"}) {
        SCOPED_TRACE(menu);
        // True from the second menu on, because the first round revived the hero. He has to fall
        // again, and the shield time is cleared so that it cannot keep him up.
        if (isHeroUp()) {
            Player::self->curShieldBuffTime = 0;
            die();
            tapThrough(revive.taps);
        }
        tapThrough({revive.leave, menu});
        EXPECT_EQ(game.state().screens.size(), 3) << "the HUD, the death screen and the menu over it";
        answerPayment(true);
        game.seconds(1);
        EXPECT_TRUE(isHeroUp());
        EXPECT_THAT(game.state().screens, testing::ElementsAre("GamePanel"));
        EXPECT_EQ(game.state().pauses, 0);
        // The menus may have changed the music, so the battle's clip must be back along with the
        // screens.
        EXPECT_EQ(data().bgAS->clip, ui().gameBgAudioClip);
    }
}

TEST_P(RevivesTest, ASuccessAfterTheRunIsOverKeepsTheReviveForTheNextFall) {
    askForRevive();
    answerPayment(false);
    EXPECT_TRUE(game.isShown("DeadPanel"));
    tapThrough({"DeadPanel::close"});
    ASSERT_TRUE(game.waitFor([this] { return game.isShown("SelectRolePanel.SelectRolePanel"); }));
    // Read after the failure and the return to hero selection, so the differences below belong to
    // the late success alone.
    const int payNum = data().savePayNum, spent = data().saveAllPayRmbNum;
    takeCalls("setChargeId");

    answerPayment(true);
    game.frames(10);
    EXPECT_EQ(game.prefs()["KeptReviveNum"].asInt(), 1) << "paid for, and saved";
    EXPECT_EQ(data().savePayNum - payNum, revive.payPoint == 32 ? 0 : 1);
    EXPECT_EQ(data().saveAllPayRmbNum - spent, revive.payPoint == 32 ? 0 : 1);
    EXPECT_THAT(takeCalls("setChargeId"), testing::ElementsAre(revive.payPoint));
    EXPECT_TRUE(game.sees("复活已保留") || game.sees("会为你保留")) << "the player is told";
    EXPECT_FALSE(game.state().paying);
    EXPECT_FALSE(isHeroUp()) << "nobody stands up on hero selection";

    game.key("Escape");  // the tip
    enterRun();
    takeCalls("doCharge");
    // The largest possible hit makes the hero fall at once, whatever health he has. The kept
    // revive must be spent on this fall, going from 1 to 0 without a charge call.
    Player::self->SetReceiveAttack(std::numeric_limits<int>::max(), Vec3::zero);
    ASSERT_TRUE(game.waitFor([] { return data().saveKeptReviveNum == 0; }));
    game.seconds(0.5);
    EXPECT_TRUE(isHeroUp()) << "the kept revive stands the hero up at the fall";
    EXPECT_FALSE(game.isShown("DeadPanel"));
    EXPECT_TRUE(game.sees("使用了为你保留的复活"));
    EXPECT_EQ(data().saveKeptReviveNum, 0);
    EXPECT_THAT(takeCalls("doCharge"), testing::IsEmpty()) << "free";
}

TEST_P(RevivesTest, ASuccessThatComesOnceTheRunIsWonKeepsTheReviveAndLeavesTheHeroDown) {
    askForRevive();
    // The pet's strike may bring the boss down while the payment waits.
    data().isGameWin = true;
    game.seconds(1);
    EXPECT_FALSE(isHeroUp());
    answerPayment(true);
    game.seconds(1);
    EXPECT_FALSE(isHeroUp()) << "nobody stands up on the victory screen";
    EXPECT_EQ(game.prefs()["KeptReviveNum"].asInt(), 1);
}

// Both revives run through the same tests, one bought on the death screen and one from the gift,
// whose sheet takes three taps before its buy button.
INSTANTIATE_TEST_SUITE_P(EveryRevive, RevivesTest,
                         testing::Values(Revive{"DeathScreen", 33, {}, {"DeadPanel::Relive"}, "DeadPanel::close"},
                                         Revive{"GiftBox",
                                                32,
                                                {{"DeadGiftBox", "50_3_5"}},
                                                {"ReviveGift/Sheet/Tap", "ReviveGift/Sheet/Tap", "ReviveGift/Sheet/Tap",
                                                 "ReviveGift/Sheet/Buy"},
                                                "ReviveGift/Sheet/Close"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ember
