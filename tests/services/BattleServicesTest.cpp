/*
 * Plays a run and checks that shields, a revive and the video's diamonds are granted just when the
 * platform answers with success. The fixture brings the hero into a moving chapter; the tests then
 * set the answer android() will give, tap a control and compare the recorded calls with the save.
 * Reading calls also takes them out of the record, so a later check sees what came after the
 * earlier one.
 */
#include "battle/hero/Player.h"
#include "core/ui/TipPanel.h"
#include "services/ServicesTest.h"

namespace ember {
namespace {

/// The services as the player meets them in a run.
class BattleServicesTest : public ServicesTest {
protected:
    void SetUp() override {
        game.options.prefs = Json::object({{"PassChapterI", 5}});
        start();
        game.chapter(3);
        ASSERT_TRUE(game.waitFor([&] { return game.state().hero->state == "Move"; }));
    }

    void tapWhenThere(std::string_view control) {
        ASSERT_TRUE(game.waitForControl(control)) << control;
        game.seconds(0.5);
        game.tap(control);
        game.frames(3);
    }
};

TEST_F(BattleServicesTest, ShieldsAreBoughtOnlyWhenThePaymentSucceeds) {
    data().saveShieldNum = 0;
    android().payment = Answer::Failure;
    game.tap("GamePanel::setDefense");
    game.frames(3);
    EXPECT_THAT(calls("doCharge"), ElementsAre("doCharge(10)"));
    EXPECT_EQ(data().saveShieldNum, 0);
    EXPECT_EQ(game.state().timeScale, 1);

    // With no answer the payment stays open and time stands at 0 until the result arrives.
    android().payment = Answer::Never;
    game.tap("GamePanel::setDefense");
    game.seconds(1);
    EXPECT_TRUE(game.state().paying);
    EXPECT_EQ(game.state().timeScale, 0);

    receive("Payment", "handleResult", "1");
    EXPECT_EQ(data().saveShieldNum, 9) << "the first is used at once";
    EXPECT_GT(Player::self->curShieldBuffTime, 0);
    EXPECT_EQ(game.state().timeScale, 1);
    EXPECT_THAT(calls("sendLogT"), testing::IsSupersetOf({R"(sendLogT(3,""))", R"(sendLogT(2,""))"}));
}

TEST_F(BattleServicesTest, AReviveIsBoughtOnlyWhenThePaymentSucceeds) {
    const auto dieAndPay = [&](Answer outcome) {
        android().payment = outcome;
        // A hero left dead by an earlier attempt isn't struck again: the dead panel is still up
        // and its button is tapped once more.
        if (game.state().hero->hp > 0) Player::self->SetReceiveAttack(1'000'000, {});
        tapWhenThere("DeadPanel::Relive");
        EXPECT_THAT(calls("doCharge"), ElementsAre("doCharge(33)"));
        return game.state().hero->hp > 0;
    };
    EXPECT_FALSE(dieAndPay(Answer::Failure));
    EXPECT_FALSE(dieAndPay(Answer::Never));
    game.key("Escape");
    EXPECT_TRUE(game.isShown("DeadPanel")) << "the back key waits for the answer";
    // Ends the pending payment without a revive, which lets the last try start a new charge.
    receive("Payment", "handleResult", "2");
    EXPECT_TRUE(dieAndPay(Answer::Success));
    EXPECT_FALSE(game.isShown("DeadPanel"));
}

TEST_F(BattleServicesTest, TheVictoryScreensVideoPaysTenDiamondsOrShowsItsTip) {
    constexpr const char* videoButton = "WinPanel.WinPanel::BtnOfFree";
    data().isGameWin = true;
    Player::self->SetWinState();
    ASSERT_TRUE(game.waitForControl(videoButton));
    game.seconds(5);
    const int diamonds = data().saveDiamond;

    android().video = Answer::Failure;
    for (const int shows : {1, 0}) {  // the second is refused by the pool's lock
        tapWhenThere(videoButton);
        EXPECT_THAT(calls("ShowAd"), testing::SizeIs(shows));
        EXPECT_TRUE(game.sees("当前视频播放失败，请稍后再试！"));
        // Hidden so that the next round must raise the tip anew.
        ui().tipPanel->hide();
    }
    EXPECT_EQ(data().saveDiamond, diamonds);

    android().video = Answer::Success;
    // Lets the pool's lock run out, or the tap would be refused like the second one above.
    game.seconds(3);
    tapWhenThere(videoButton);
    EXPECT_THAT(calls("ShowAd"), ElementsAre(testing::StartsWith("ShowAd(-4,")));
    EXPECT_EQ(game.prefs()["Diamond"], diamonds + 10);
}

}  // namespace
}  // namespace ember
