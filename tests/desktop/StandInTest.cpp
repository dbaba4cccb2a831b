#include "GameTest.h"
#include "desktop/android/AndroidStandIn.h"
#include "playtest/Commands.h"
#include "services/SdkClasses.h"

namespace ember {
namespace {

using StandInTest = GameTest;

TEST(StandInSettingsTest, RefusesWhatItDoesNotKnow) {
    // In turn: a misspelt key, an outcome that video does not accept, a number for the network and
    // a list for the switches. All must throw instead of being passed over.
    for (const char* changes :
         {R"({"paymant": "ask"})", R"({"video": "ask"})", R"({"network": 1})", R"({"switches": []})"}) {
        EXPECT_ANY_THROW(StandInSettings().with(*Json::parse(changes))) << changes;
    }
    const auto settings = StandInSettings::forPlayer().with(*Json::parse(R"({"network": "mobile"})"));
    EXPECT_EQ(settings.network, Reachability::MobileData);
    // Payment was not mentioned in the change, so it keeps the player's default.
    EXPECT_EQ(settings.payment, StandInSettings::Outcome::Ask);
}

TEST_F(StandInTest, PlaytestSendsMessagesAndListsCalls) {
    game.options.android.set("switches", StandInSettings::forPlayer().switches);
    game.start();
    for (const char* line :
         {"frames 5", "calls", R"(send QuorvelSDKCallback discount {"chargeId": 13, "data": "1_1_5"})", "frames 1"}) {
        // The message needs the closing frame to take effect; its chargeId 13 then comes back as
        // the argument of doCharge.
        EXPECT_EQ(answerCommand(game, line)["ok"], true) << line;
    }
    EXPECT_EQ(answerCommand(game, "calls")["calls"].dump(),
              R"([{"class":"com.quor.PaymentSdkV2.PaymentQel","method":"doCharge","args":[13]}])");
    EXPECT_THAT(game.takeLog(), testing::Not(testing::Contains(testing::HasSubstr("malformed"))));
}

TEST_F(StandInTest, EachPageOpensAndLeavingNeedsAYes) {
    game.options.android.set("giftCodes", StandInSettings::forPlayer().giftCodes);
    game.start();
    for (const char* page : {"getMailPage", "getAdPage", "getActivityPage", "ShowPersionInfo", "ShowSDKInfo",
                             "jumpUserprivacyPage", "jumpUserServerPage"}) {
        AndroidClass(SdkClasses::gameCenter).call(page);
        game.frames(20);
        game.tap("知道了");
        EXPECT_FALSE(game.isShown("StandInSheet")) << page;
    }
    for (const char* key : {"Escape", "Return"}) {
        // Checked before both rounds: on the second it proves that Escape dismissed the question
        // without quitting. Return then confirms it.
        EXPECT_FALSE(Platform::isQuitRequested());
        AndroidClass(SdkClasses::payment).call("exitGame", Android::activity);
        game.frames(20);
        game.key(key);
    }
    EXPECT_TRUE(Platform::isQuitRequested());
}

}  // namespace
}  // namespace ember
