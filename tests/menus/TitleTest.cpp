#include "AndroidCalls.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/TextInput.h"
#include "menus/MenuTest.h"
#include "services/payment/PayPoint.h"
#include "services/payment/Payment.h"
#include "services/payment/PaymentWait.h"

namespace ember {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

using Title = MenuTest;

TEST_F(Title, StartsOnlyWithTheAgreementAndRemembersIt) {
    game.start();
    tapSoon("Start.StartPanel::StartGame");
    EXPECT_TRUE(game.sees("请先阅读并同意"));
    EXPECT_TRUE(ui().startPanel->yearTip->isShown());

    game.tap("Agree");
    EXPECT_FALSE(ui().startPanel->yearTip->isShown());
    // A second tap takes the agreement back, so the start is refused and 0 is saved.
    game.tap("Agree");
    game.tap("Start.StartPanel::StartGame");
    EXPECT_TRUE(game.isShown(title));
    EXPECT_EQ(stored("IsSelectToggle"), 0);

    game.tap("Agree");
    // The restart comes right after the tap, without entering the game, so the choice must have
    // been saved by the tap itself.
    game.restart();
    tapSoon("Start.StartPanel::StartGame");
    EXPECT_THAT(game.state().screens, Contains(heroSelection));
    EXPECT_FALSE(game.isShown(title));
}

TEST_F(Title, TheOnlinePackIsOfferedUntilItIsTaken) {
    // The pack is for players who are offline, so the device has to be so from the start.
    game.options.android.set("network", "none");
    startAtTitle(5);
    const int coins = data().saveCoin;
    game.frames(2);
    // Closes the offer without taking it, which must neither pay out nor stop it from coming back
    // after a restart.
    game.key("Escape");
    EXPECT_FALSE(game.isShown("Start.OnlinePackPanel"));
    EXPECT_EQ(data().saveCoin, coins);

    game.restart();
    tapSoon("GoOnline");
    EXPECT_TRUE(game.sees("成功领取1000金币"));

    game.restart();
    game.frames(2);
    EXPECT_FALSE(game.isShown("Start.OnlinePackPanel"));
    // Compared with the number copied before two restarts, so the coins are known to be paid once
    // and saved.
    EXPECT_EQ(data().saveCoin, coins + 1000);
}

TEST_F(Title, TheSavedMuteHoldsAndTheButtonGoesByWhatIsHeard) {
    // The sum of three volumes: 0 when all are silent, 3 when each is at full volume.
    const auto volumes = [] { return data().bgAS->volume() + data().effectAS->volume() + data().speakAS->volume(); };
    game.options.prefs.set("IsMusic", 0);
    startAtTitle(5);
    EXPECT_EQ(volumes(), 0);

    // Makes the music heard although the saved setting still says mute. The first tap must then
    // silence it, and the second turns all three sources on.
    data().SetBgAudioVolume(1);
    game.tap("SideBar/Music");
    EXPECT_EQ(volumes(), 0);
    game.tap("SideBar/Music");
    EXPECT_EQ(volumes(), 3);
    EXPECT_EQ(stored("IsMusic"), 1);
}

TEST_F(Title, TheSideBarTellsTheGameCenterWhatThePlayerHas) {
    startAtTitle(5);
    game.tap("SideBar/More");
    game.seconds(0.3);

    game.tap("GiftCode");
    game.tap("GiftCodePanel/Sheet/Code");
    game.type("ABC");
    game.tap("GiftCodePanel/Sheet/Close");
    game.tap("GiftCode");
    // The panel was closed with "ABC" typed in; opened again, it must be empty.
    EXPECT_THAT(game.find<TextInput>()->text, IsEmpty());
    game.key("Escape");

    data().curPlayerI = 2;
    data().savePlayers[2].level = 7;
    data().saveShieldNum = 3;
    // Drops the calls made so far, so that the text expected below can only come from the tap on
    // the notices.
    game.android().takeCalls();
    game.tap("Notices");
    EXPECT_THAT(takeCalls(game.android()), Contains(testing::HasSubstr("8_1_7,3_3_0")));
}

TEST_F(Title, ACallToTheAndroidSideThatFailsCostsOnlyItsOwnAnswer) {
    // Only this one call fails. The operator call must still go out once, and the label for the
    // player's ID appears without an answer.
    game.options.android.set("failingCalls", Json::array({"getUid"}));
    startAtTitle(5);
    game.frames(5);
    EXPECT_THAT(takeCalls(game.android(), "initOperator"), SizeIs(1));
    EXPECT_TRUE(game.sees("玩家ID："));
    EXPECT_TRUE(game.sees("所有支付均为模拟"));
}

TEST_F(Title, EveryCallOfTheStartMayFailAndTheGameStillStarts) {
    const Table<std::string> broken = {
        "IsHaveInternet",      "initAPIT",     "onCreate",     "getPacksListT", "setMapid",       "haveMoreGame",
        "getNeverReadMailNum", "getChannelId", "initOperator", "getUid",        "setPlayerScore", "getGameRecordPermit",
        "getAdConfig"};
    game.options.android.set("failingCalls", Json::array({broken.begin(), broken.end()}));
    startAtTitle(5);
    game.frames(5);
    // Without an answer the device counts as offline.
    EXPECT_TRUE(game.isShown("Start.OnlinePackPanel"));
    game.key("Escape");
    game.tap("GameCenter/Mail");
    game.frames(5);
    game.tap("知道了");
    tapSoon("Title/Front/Start");
    EXPECT_THAT(game.state().screens, Contains(heroSelection));

    // Each name must turn up in the log as failed. That proves the call was really made, so a name
    // that is no longer called cannot stay in the list unnoticed.
    const std::vector<std::string> log = game.takeLog();
    for (const std::string& method : broken) {
        EXPECT_THAT(log, Contains(testing::HasSubstr("." + method + " failed"))) << method;
    }
}

TEST_F(Title, TheBackKeyClosesEachPanelBeforeItAsksToExit) {
    startAtTitle(5);
    game.tap("SideBar/Settings");
    game.tap("AskToCancel");
    game.android().takeCalls();
    // Listed from the top down: the question was opened from the settings and so has to close
    // before them.
    for (const char* panel : {"Start.SureCancelPanel", "Start.SetPanel"}) {
        EXPECT_TRUE(game.isShown(panel));
        game.key("Escape");
        EXPECT_FALSE(game.isShown(panel));
    }
    EXPECT_THAT(takeCalls(game.android(), "exitGame"), IsEmpty());
    game.key("Escape");
    EXPECT_THAT(takeCalls(game.android(), "exitGame"), SizeIs(1));
}

TEST_F(Title, WhileAPaymentWaitsTheBackKeySaysSoUntilTheWaitHasLastedTooLong) {
    game.options.android.set("payment", "never");
    startAtTitle(5);
    game.frames(5);
    Payment::self->SetBuy(PayPoint::shields, [] {});
    game.key("Escape");
    EXPECT_TRUE(game.sees("“10个护盾”的支付还在等待结果"));
    EXPECT_FALSE(game.sees("确定要离开吗"));
    game.tap("Tip/Sheet/Ok");

    // After this time the back key stops speaking of the payment and asks about leaving instead,
    // though the payment still counts as open.
    game.seconds(PaymentWait::patienceSeconds);
    game.key("Escape");
    EXPECT_TRUE(game.sees("确定要离开吗"));
    EXPECT_TRUE(game.state().paying) << "the bridge itself waits on";
}

TEST_F(Title, AnEntranceThatIsCutShortStartsOver) {
    startAtTitle(5);
    game.frames(5);
    game.invoke(title, "StartGame");
    game.seconds(2);
    // Back during the entrance, which then plays again. That is why the button cannot be found at
    // first and the next tap waits for it.
    game.key("Escape");
    EXPECT_FALSE(game.findControl("Start.StartPanel::StartGame"));
    tapSoon("Start.StartPanel::StartGame");
    EXPECT_TRUE(game.isShown(heroSelection));
}

}  // namespace
}  // namespace ember
