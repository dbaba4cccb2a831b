/*
 * Drives purchases through Payment while the store stays silent, so that a test decides when and
 * how it answers. buy() raises a request, answer() delivers a result as a message from the Android
 * side, and the tests compare the callback counts with the saved totals and the paying state.
 * While one request is pending, further ones are turned away. Missed orders come in by another
 * message, which maps pay points to counts and delivers goods without a request.
 */
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/SystemTime.h"
#include "services/ServicesTest.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "services/payment/Payment.h"
#include "services/payment/PaymentWait.h"

namespace ember {
namespace {

class PaymentTest : public ServicesTest {
protected:
    // Has to be set before start(). A test that wants the payment sheet overrides it with "ask",
    // also before starting.
    PaymentTest() { game.options.android.set("payment", "never"); }

    // Returns the id of the request, which holds() accepts, or 0 when the request was turned away.
    int buy(int payPoint = PayPoint::shields) {
        return Payment::self->SetBuy(payPoint, [this] { ++successes; }, [this] { ++failures; });
    }
    void answer(const std::string& result) { receive("Payment", "handleResult", result); }
    void missOrders(const std::string& orders) { receive("DefaultSDKInfImpl", "MissionOrders", orders); }

    int successes = 0, failures = 0;
};

TEST_F(PaymentTest, ARequestSucceedsOnceAtMostHoweverItIsAnswered) {
    start();
    answer("1");
    EXPECT_EQ(data().savePayNum, 0) << "nothing was asked for";

    buy();
    // Turned away because the shields are still pending, so the bridge sees a single doCharge.
    buy(PayPoint::revive);
    EXPECT_THAT(calls("doCharge"), ElementsAre("doCharge(10)"));
    EXPECT_TRUE(game.state().paying);
    // The first "1" settles the request. The second success and the contradicting "2" find nothing
    // left to answer.
    for (const char* result : {"1", "1", "2"}) answer(result);
    EXPECT_EQ(std::pair(successes, failures), std::pair(1, 0));
    EXPECT_FALSE(game.state().paying);

    buy();
    for (const char* result : {"2", ""}) answer(result);
    EXPECT_EQ(std::pair(successes, failures), std::pair(1, 1));
    EXPECT_FALSE(game.state().paying);
    // A request reported as failed can still be paid for: the first late success delivers the
    // goods, the second does nothing. That makes two paid requests of 5 yuan each, hence the total
    // of 10.
    for (const char* late : {"1", "1"}) answer(late);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(data().savePayNum, 2);
    EXPECT_EQ(data().saveAllPayRmbNum, 10);
}

TEST_F(PaymentTest, ARequestTurnedAwayTellsThePlayerWhatStillWaits) {
    start();
    const int shields = buy();
    EXPECT_FALSE(game.sees("还在等待结果"));
    EXPECT_EQ(Payment::self->SetBuy(PayPoint::smallDiamondPack, [this] { ++successes; }), 0);
    EXPECT_EQ(buy(PayPoint::revive), 0);
    EXPECT_TRUE(game.sees("“10个护盾”的支付还在等待结果，请稍后再试！"));
    // The flag is already up although no answer has arrived and nothing has been paid.
    EXPECT_TRUE(data().isGiftAlreadyBuy);
    EXPECT_THAT(calls("doCharge"), ElementsAre("doCharge(10)"));

    EXPECT_TRUE(Payment::self->holds(shields));
    // Patience running out ends the hold that belongs to this request's id, but not the request:
    // paying stays true and a later success still delivers.
    game.seconds(PaymentWait::patienceSeconds);
    EXPECT_FALSE(Payment::self->holds(shields));
    EXPECT_TRUE(game.state().paying);
    answer("1");
    EXPECT_EQ(successes, 1) << "only the first request's goods";
    EXPECT_FALSE(game.sees("还在等待结果")) << "the tip would say what is no longer so";
}

TEST_F(PaymentTest, ARequestMadeFromInsideASuccessIsTurnedAway) {
    start();
    // Starts at -1 so that the 0 below proves both that the callback ran and that its request was
    // refused. The outer request still counts as pending while its own callback runs.
    int inner = -1;
    Payment::self->SetBuy(PayPoint::shields, [&] { inner = buy(PayPoint::revive); });
    answer("1");
    EXPECT_EQ(inner, 0);
    EXPECT_THAT(calls("doCharge"), ElementsAre("doCharge(10)"));
    EXPECT_FALSE(game.state().paying);
}

TEST_F(PaymentTest, AnErrorNeverLeavesItPending) {
    start();
    // Serves as success and as failure callback, so "1" and "2" each run into the error once.
    // Those are the two failures expected at the end.
    const Action broken = [] { fail("broken"); };
    for (const char* result : {"1", "2"}) {
        Payment::self->SetBuy(PayPoint::shields, broken, broken);
        answer(result);
        EXPECT_FALSE(game.state().paying) << result;
    }
    // Now the request itself fails on its way to the store. The failure callback has to run at
    // once, without an answer.
    android().failingCalls = {"doCharge"};
    const auto spent = std::pair(data().savePayNum, data().saveAllPayRmbNum);
    buy();
    EXPECT_FALSE(game.state().paying);
    EXPECT_EQ(failures, 1) << "the caller may hold a pause";
    EXPECT_THAT(game.takeLog(), Contains(HasSubstr("doCharge failed")));
    // Unlike the late success after a "2", this one must not pay, so neither the callback nor the
    // totals may move.
    answer("1");
    EXPECT_EQ(successes, 0) << "the store never heard of it";
    EXPECT_EQ(std::pair(data().savePayNum, data().saveAllPayRmbNum), spent);
    // The two broken actions; the store that could not be reached is a console line, not a failed callback.
    expectFailures(2);
}

TEST_F(PaymentTest, TheDaysSpendStartsAgainAtMidnight) {
    start();
    for (const int payPoint : {PayPoint::hero1Bundle, PayPoint::lowPriceGift}) {
        buy(payPoint);
        answer("1");
    }
    EXPECT_EQ(data().saveDayPayRmbNum, 28);
    EXPECT_EQ(data().savePayNum, 1) << "the low-price gift does not count";

    // One minute into the next day the daily sum restarts with the 5 yuan of the shields, while
    // the overall sum goes on from 28 to 33.
    SystemTime::set(DateTime::of(2024, 3, 8, 0, 1));
    buy(PayPoint::shields);
    answer("1");
    EXPECT_EQ(data().saveDayPayRmbNum, 5);
    EXPECT_EQ(data().saveAllPayRmbNum, 33);
}

TEST_F(PaymentTest, TheSpendAndTheChargeRecordTakeWhatTheChannelCharges) {
    start();
    struct Case {
        ChannelType channel;
        int payPoint, yuan;
    };
    // The first entry has to spell out Case, because the loop deduces the element type from it;
    // the plain braces after it give no type.
    for (const auto& [channel, payPoint, yuan] : {Case{ChannelType::XiaoMi, PayPoint::vip2, 12},
                                                  {ChannelType::UUC, PayPoint::vip2, 18},
                                                  {ChannelType::XiaoMi, PayPoint::maxLevel, 14},
                                                  {ChannelType::UUC, PayPoint::hero2Bundle, 20},
                                                  {ChannelType::UUC, PayPoint::revive, 2},
                                                  {ChannelType::General, PayPoint::vip2, 19}}) {
        // The channel changes within one run, so the price has to be looked up at each purchase:
        // vip2 costs 12, 18 or 19 yuan depending on the channel.
        data().channelType = channel;
        const int spent = data().saveAllPayRmbNum;
        buy(payPoint);
        answer("1");
        EXPECT_EQ(data().saveAllPayRmbNum - spent, yuan) << payPoint;
        // Drops what the purchase sent over the bridge, so that the match below sees the new
        // charge record alone.
        calls();
        Logment::self->setCharge(ChargeLog(payPoint));
        EXPECT_THAT(calls("setChargeMoney"), ElementsAre(concat("setChargeMoney(", yuan, ".0)"))) << payPoint;
    }
}

TEST_F(PaymentTest, OffAndroidAPurchaseSucceedsAtOnce) {
    game.options.platform = PlatformKind::Desktop;
    start();
    buy();
    // Off Android the shields are handed over without counting as a payment, whereas hero1 below
    // raises the count and the gift flag.
    EXPECT_EQ(data().savePayNum, 0);
    EXPECT_FALSE(data().isGiftAlreadyBuy);
    Payment::self->SetBuy(PayPoint::hero1, [this] { ++successes; });
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(data().savePayNum, 1);
    EXPECT_TRUE(data().isGiftAlreadyBuy);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(PaymentTest, MissedOrdersAreDeliveredAndSaved) {
    start();
    const int coins = data().saveCoin, diamonds = data().saveDiamond, shields = data().saveShieldNum;
    // Counts may be numbers or numeric strings. Zero, negative and non-numeric counts are passed
    // over without stopping the entries after them. Pay point 10 is the pack of ten shields, so a
    // count of 2 gives the 20 in the sum below.
    missOrders(R"({"10": 2, "13": "2", "31": 5, "12": 0, "11": -3, "16": 0, "33": 1, "14": "many", "15": 1})");
    // The restart reads everything back from the save, so goods that were delivered but not stored
    // would be missing.
    game.restart();
    EXPECT_EQ(data().saveShieldNum, shields + 20 + 3);
    EXPECT_EQ(data().saveDiamond, diamonds + 100 + 20);
    EXPECT_EQ(data().saveCoin, coins + 2000);
    EXPECT_TRUE(data().saveIsVip1);
    EXPECT_FALSE(data().saveIsVip2);
    EXPECT_EQ(data().saveNormalWings[0].stageLevel, 1);

    data().savePlayers[0].level = 7;
    // Computes the power for level 7 first. The delivery has to refresh it by itself, or the
    // comparison below would find the old value.
    ui().setFightingPower();
    const auto power = ui().uselessData[0].FightingPower;
    missOrders(R"({"19": 1, "30": 1, "36": 1})");
    EXPECT_EQ(data().savePlayers[0].level, 50);
    EXPECT_EQ(data().savePlayers[1].level, 1);
    EXPECT_TRUE(data().isPlayer0Skill4Buyed);
    EXPECT_FALSE(data().isPlayer1Skill4Buyed);
    EXPECT_GT(ui().uselessData[0].FightingPower, power);
    EXPECT_TRUE(game.isShown("AchievePanel"));
}

TEST_F(PaymentTest, ThePlayersSheetSaysThatNothingIsCharged) {
    game.options.android.set("payment", "ask");
    start();
    buy();
    game.frames(30);
    EXPECT_TRUE(game.sees("不会产生任何真实扣费"));
    EXPECT_TRUE(game.sees("¥ 5"));
    game.tap("StandInSheet::agree");
    game.frames();
    EXPECT_EQ(successes, 1);

    buy();
    game.frames(30);
    // Leaving the sheet with Escape counts as a refusal and runs the failure callback.
    game.key("Escape");
    game.frames();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(game.isShown("StandInSheet"));
}

}  // namespace
}  // namespace ember
