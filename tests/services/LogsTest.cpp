/*
 * Checks what the game reports to the Android bridge, to a funnel server and through a network
 * probe. The bridge tests empty the recorded calls with calls(), act, and compare the next calls()
 * with an exact list, so that calls made during start-up stay out of the comparison. The funnel
 * and the probe talk to a loopback server instead, whose answers take real time, so they step
 * frames until a condition holds.
 */
#include "LoopbackServer.h"
#include "engine/platform/Device.h"
#include "services/ServicesTest.h"
#include "services/interface/OrvoPing.h"
#include "services/logs/LogPageManager.h"
#include "services/logs/Logment.h"
#include "services/logs/StepLoggerManager.h"
#include "services/payment/PayPoint.h"

namespace ember {
namespace {

using LogsTest = ServicesTest;

TEST_F(LogsTest, EachRecordReachesTheBridgeWithItsSettersInOrder) {
    start();
    const auto page = ui().UiPos.push(LogUiPos::Pet);
    calls();

    logPageStep("商城界面", "立即购买", "赤霄");
    // The number given to initLogT comes back in the closing sendLogT: 8 for a page step, 3 for a
    // charge, 2 for a consumption and 1 for a death.
    EXPECT_THAT(calls(), ElementsAre("initLogT(8)", "setPageType(1)", R"(setPageFrom("商城界面"))",
                                     R"(setPageTo("立即购买"))", R"(setPageRemark("赤霄"))", R"(sendLogT(8,""))"));

    Logment::self->setCharge(ChargeLog(PayPoint::lowPriceGift));
    EXPECT_THAT(calls(), ElementsAre("initLogT(3)", "setChargeMoney(0.1)", "setChargeId(32)", "setChargeLevel(-9999)",
                                     "setChargeMaxLevel(1)", R"(setChargeHeroId("1_24_1_0_1_1"))", "setChargePath(9)",
                                     R"(sendLogT(3,""))"));

    // The 2 becomes the card number and 800 the diamonds, while 3, 4 and 5 open the hero id
    // 3_4_5_0_1_1.
    Logment::self->setConsumeLog(ConsumeLog(2, 800, 3, 4, 5));
    EXPECT_THAT(calls(), ElementsAre("initLogT(2)", "setConsumeItemId(4)", "setConsumeDistance(-9999)",
                                     "setConsumeMaxLevel(1)", "setConsumeCardNum(2)", "setConsumeDiamondNum(800)",
                                     R"(setConsumeHeroId("3_4_5_0_1_1"))", "setConsumePath(9)", R"(sendLogT(2,""))"));

    // The values differ and follow the order of the fields (e, h and m are the fifth, eighth and
    // thirteenth letters), so two swapped fields would show.
    Logment::self->setDeathLog({1, 2, 3, 4, "e", 6, 7, "h", 9, 10, 11, 12, "m"});
    EXPECT_THAT(calls(), ElementsAre("initLogT(1)", "setDeathScore(1)", "setDeathDistance(2)", "setDeathRoadName(3)",
                                     "setDeathRevieveCount(4)", R"(setDeathItemCosts("e"))", "setDeathDiamondNum(6)",
                                     "setDeathResult(7)", R"(setDeathItems("h"))", "setDeathGameStar(9)",
                                     "setDeathCoinCollection(10)", "setDeathGameTime(11)", "setDeathPath(12)",
                                     R"(setDeathHeroId("m"))", R"(sendLogT(1,""))"));

    // Both flags are up at once, so the differing results show that the pay point decides which of
    // them counts.
    ui().isFromChapterSelect = ui().isFromWingSelect = true;
    EXPECT_EQ(ChargeLog(PayPoint::vip2).uiPos, static_cast<int>(LogUiPos::SelectCapter));
    EXPECT_EQ(ChargeLog(PayPoint::allPets).uiPos, static_cast<int>(LogUiPos::WingUp));
}

TEST_F(LogsTest, PageViewsWaitForAPauseWithANetwork) {
    start();
    LogPageManager& pages = *LogPageManager::Instance();
    pages.Flush();
    calls();
    for (const int page : {103, 105}) pages.Add(page);
    // Removing 103 reports 105 again, the page that is left, but does not take back the view
    // counted for 103.
    pages.Remove(103);
    EXPECT_THAT(calls(), ElementsAre("setMapid(103)", "setMapid(105)", "setMapid(105)"));

    const auto pauseWith = [&](Reachability network) {
        android().network = network;
        game.frames();
        game.setApplicationPaused(true);
        game.setApplicationPaused(false);
        return calls("sendPageLogT");
    };
    // Without a network the pause sends nothing and keeps the views, so adding 103 once more makes
    // it 103_2 beside 105_1 in the next batch.
    EXPECT_THAT(pauseWith(Reachability::None), IsEmpty());
    pages.Add(103);
    EXPECT_THAT(pauseWith(Reachability::MobileData),
                ElementsAre(R"(sendPageLogT(10,"{\"logid\":10,\"data\":\"103_2,105_1\"}",""))"));
    // A batch that was sent is cleared, so the following pause has nothing to report.
    EXPECT_THAT(pauseWith(Reachability::MobileData), IsEmpty());
}

TEST_F(LogsTest, AFunnelStepIsPostedUntilTheServerHasTakenIt) {
    constexpr int step = StepLoggerManager::runLeft;
    LoopbackServer server;
    game.options.android.set("channelId", "77");
    start();
    StepLoggerManager& funnel = *StepLoggerManager::Instance();
    funnel.serverHost = "127.0.0.1";
    funnel.serverPort = server.port();

    std::vector<std::string> requests;
    server.answerWith({.status = 500});
    funnel.SendStep(step);
    ASSERT_TRUE(stepUntil([&] { game.frames(); }, [&] { return !(requests = server.takeRequests()).empty(); }));
    const std::string form =
        "versionCode=1&app_id=emberwing&channel_id=77&imei=" + Device::uniqueId() + "&type=4&mobile=";
    EXPECT_THAT(requests, ElementsAre(testing::StartsWith("/game/addInitLog " + form)));
    // An answer of 500 must leave the step unmarked, so that a later SendStep can post it again.
    game.frames(10);
    EXPECT_FALSE(funnel.IsStepSend(step));

    server.answerWith({});
    funnel.SendStep(step);
    ASSERT_TRUE(stepUntil([&] { game.frames(); }, [&] { return funnel.IsStepSend(step); }));
    EXPECT_EQ(game.prefs()["Step_Logger_41"], 1);
}

TEST_F(LogsTest, TheProbeSaysWhereTheNetworkEnds) {
    LoopbackServer server;
    start();
    const auto probe = [&](const std::string& resolver, const std::string& logServer) {
        const auto ping = Object::create("Probe")->add<OrvoPing>();
        ping->dnsHost = resolver;
        ping->logServerHost = logServer;
        // Simulated seconds go by far faster than a connection is made.
        ping->DNSTime = ping->NQIPTime = 1e5;
        // A probe without trouble reports an empty text, so the start value has to differ from it
        // to reveal a callback that never came.
        std::string result = "unfinished";
        ping->StartPing([&](const std::string& text) { result = text; });
        // ASSERT_TRUE would not compile here, as it needs a function returning void. The callback
        // writes to the local result by reference, so the probe has to finish before the lambda
        // returns.
        EXPECT_TRUE(stepUntil([&] { game.frames(); }, [&] { return ping->IsFinish; }));
        return result;
    };
    EXPECT_EQ(probe(server.host(), server.host()), "");
    // The code names the end that failed: 70002-2 for the log server, 70001-2 for the resolver.
    EXPECT_EQ(probe(server.host(), ""), "70002-2");
    EXPECT_EQ(probe("", server.host()), "70001-2");
}

}  // namespace
}  // namespace ember
