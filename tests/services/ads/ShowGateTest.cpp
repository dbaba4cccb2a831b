/*
 * Checks the gates that an advert passes before it is shown, and what is reported about it
 * afterwards. show() returns the status at once, while the callback's verdict lands in answers;
 * play() also waits until the pool is unlocked, so that the next request is not refused for the
 * last one's sake. One configuration with a screen, a video and a banner pool serves the tests,
 * and its sites carry the rates and limits being tested.
 */
#include "engine/platform/Prefs.h"
#include "services/ads/AdTest.h"

namespace ember::NAdModule {
namespace {

using enum AdStatus;

class ShowGateTest : public AdTest {
protected:
    // Site 2 is written as a string and is still matched by position 2, whose rate of 0 turns it
    // away.
    const std::string bothPools = config(R"(
        "coverParam": [{"site": 1, "rate": 100, "limit": 1}, {"site": "2", "rate": 0, "limit": 9},
                       {"site": 3, "rate": 50, "limit": 999}],
        "data": [{"pool_type": 0, "ad_detail": ["p|a|k|screen|0|999|1"]},
                 {"pool_type": 1, "ad_detail": ["p|a|k|video|1|999|1"]},
                 {"pool_type": 2, "ad_detail": ["p|a|k|banner|2|999|1"]}])");
};

TEST_F(ShowGateTest, EachRefusalIsAnsweredAtOnce) {
    // Looks at the answer without stepping, so a refusal that came a frame later would fail.
    const auto expectRefusal = [&](int position, AdStatus status) {
        answers.clear();
        EXPECT_EQ(show(position), status) << position;
        EXPECT_THAT(answers, ElementsAre(false));
    };
    open();
    expectRefusal(-1, NO_CONFIG);
    init(bothPools);
    expectRefusal(0, NO_ADVANCE);
    expectRefusal(2, RATE_SKIP);

    android->settings.video = Answer::Failure;
    play(1);
    android->settings.video = Answer::Success;
    answers.clear();
    for (int i = 0; i < 2; ++i) play(1);
    EXPECT_THAT(answers, ElementsAre(true, true)) << "a limit of 1 allows two plays, and a failed one is not counted";
    expectRefusal(1, PALY_TIMES_LIMIT);

    Prefs::setInt("__ad_vip__", 1);
    expectRefusal(3, VIP);

    // Keeps the pool from refilling, so once the loaded unit has been shown there is nothing
    // ready.
    android->settings.adLoad = Answer::Never;
    EXPECT_EQ(show(-3), PLAYING);
    seconds(2.9);
    // The false is left from the refusal at position 3, the true belongs to the video just shown.
    // Position -3 plays although the VIP flag is set.
    EXPECT_THAT(answers, ElementsAre(false, true));
    // The lock lasts about three seconds: closed at 2.9, open at 3.1, when the missing unit
    // becomes the reason for the refusal.
    expectRefusal(-3, PLAYING);
    seconds(0.2);
    expectRefusal(-3, NO_READY);
}

TEST_F(ShowGateTest, TheRateIsAChanceInPercent) {
    start(bothPools);
    android->settings.adLoad = Answer::Never;
    // Uses up the loaded unit. A request that passes the rate then ends in NO_READY and never
    // locks the pool, so 1000 tries can run back to back.
    play(1);
    int passed = 0;
    for (int i = 0; i < 1000; ++i) passed += show(3) == NO_READY;
    // The standard deviation is about 16, so a margin of 60 leaves chance failures rare.
    EXPECT_NEAR(passed, 500, 60);
}

TEST_F(ShowGateTest, AShowCarriesItsUnitAndIsReported) {
    start(bothPools);
    android->takeCalls();
    show(-4);
    const AndroidStandIn::Call call = android->takeCalls().front();
    EXPECT_EQ(call.className + "." + call.method, "com.games.vx.sdks.AdAPIV2.ShowAd");
    // Compared as parsed values, so spacing and member order do not matter. The SDK's events carry
    // the revert member, which names the unit and its pool.
    EXPECT_EQ(Json::parse(call.arguments[1].asString()), Json::parse(R"({
        "channel": "p", "type": 1, "appId": "a", "appKey": "k", "unit": "video", "bottom": false, "bgColor": "",
        "revert": {"channel": "p", "ecpm": 1.0, "limit": 999, "unitType": 1, "appId": "a", "appKey": "k",
                   "unit": "video", "pool": 1}})"));
    seconds(0.1);
    EXPECT_THAT(takeCalls(*android, "sendNQLog"),
                ElementsAre(R"(sendNQLog("p",1,-4,"Video","video"))", R"(sendNQLog("p",1,-4,"1","video"))",
                            R"(sendNQLog("p",1,0,"loaded","video"))"));

    for (int i = 0; i < 10; ++i) show(-4);
    // Ten refusals in a row leave a single record.
    EXPECT_THAT(takeCalls(*android, "sendNQLog"), ElementsAre(R"(sendNQLog("",1,-4,"VideoRequest","playing"))"));

    seconds(3);
    // With the show above this makes three plays, the number that the reported events end in.
    for (int i = 0; i < 2; ++i) play(-4);
    EXPECT_THAT(takeCalls(*android, "sendFirebaseLog"),
                testing::IsSupersetOf({R"(sendFirebaseLog("VideoLike",""))", R"(sendFirebaseLog("VideoCount_3",""))",
                                       R"(sendFirebaseLog("AdCount_3",""))"}));
}

TEST_F(ShowGateTest, TheChargeDialogHearsHowItsVideoEnded) {
    start(bothPools);
    // The second request comes 0.1 seconds after the first, while the pool is still locked, and so
    // ends in showError().
    for (const char* outcome : {"showSuccess()", "showError()"}) {
        Android::sendMessage("AdChargeObj", "showAd");
        seconds(0.1);
        EXPECT_THAT(takeCalls(*android, "show"), ElementsAre(outcome));
    }
}

TEST_F(ShowGateTest, TheChargeDialogHearsOfAVideoThatCouldNotBeAskedFor) {
    const auto expectError = [&](std::string_view why) {
        Android::sendMessage("AdChargeObj", "showAd");
        // Long enough for a pool lock to open, so the second error cannot stem from the first
        // request.
        seconds(3.1);
        EXPECT_THAT(takeCalls(*android, "show"), ElementsAre("showError()")) << why;
    };
    start(bothPools);
    android->settings.failingCalls = {"ShowAd"};
    expectError("the SDK could not be asked");
    android->settings.failingCalls = {};
    NAdsAPI::closeAds = true;
    expectError("adverts are switched off");
    // The switch is static and outlives the engine; left on, it would turn adverts off for tests
    // that run later in the same process.
    NAdsAPI::closeAds = false;
    Console::takeLines();
}

TEST_F(ShowGateTest, ABannerThatWasAskedForIsShownWhenItHasLoaded) {
    open();
    // Refused for now, but the request is remembered: after init() the banner is shown with the
    // colour given here.
    EXPECT_EQ(NAdsAPI::ShowBanner(20, "#FF000000", true, {}), NO_CONFIG);
    init(bothPools);
    EXPECT_THAT(takeCalls(*android, "ShowAd"), ElementsAre(testing::HasSubstr("#FF000000")));
}

}  // namespace
}  // namespace ember::NAdModule
