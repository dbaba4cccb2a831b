/*
 * Drives the SDK layer from both ends: calls made through it are read back as recorded platform
 * calls, and platform messages are sent to named receivers to see what they hand on. Messages
 * carry plain text or JSON, which a receiver parses before it calls the listener or callback set
 * on it. The listener and callbacks therefore have to be in place before the message is sent.
 */
#include "services/ServicesTest.h"
#include "services/sdk/Interstitial.h"
#include "services/sdk/SDKCallback.h"
#include "services/sdk/ZELSDK.h"
#include "services/sdk/receivers/ResultCallbacks.h"
#include "services/sdk/receivers/SDKCallbackInf.h"

namespace ember {
namespace {

using FacadeTest = ServicesTest;

TEST_F(FacadeTest, ItStartsOnceAndForwardsInterstitials) {
    game.options.android = *Json::parse(R"({"adConfig": {"status": 1, "coverParam": [{"site": 6, "rate": 100}],
                                            "data": [{"pool_type": 0, "ad_detail": ["p|a|k|u|0|9|1"]}]}})");
    start();
    ZELSDK::Init();
    // Two calls in total, one for each id and in either order; a second initialisation would add
    // to them.
    EXPECT_THAT(calls("initAPIT"), testing::UnorderedElementsAre(R"(initAPIT("activity",100271,""))",
                                                                 R"(initAPIT("activity",100100,""))"));
    EXPECT_EQ(game.prefs()["first_open_day_"], "2024_3_7");
    EXPECT_EQ(game.prefs()["firstEnterGameTime"], "2024-03-07");

    showInterstitial(Interstitial::Death);
    showInterstitial(Interstitial::Shop);
    // Two interstitials were asked for, but the configuration names site 6 alone, so a single
    // ShowAd goes out.
    EXPECT_THAT(calls("ShowAd"), ElementsAre(testing::StartsWith("ShowAd(6,")));
}

TEST_F(FacadeTest, TheLinkAndTheEventReceiverParseAndHandOn) {
    // Keeps the last list it was given, because each delivery replaces the one before.
    struct Listener : DefaultSDKCallback {
        void OnGotServerData(const std::string&, const Table<GRewardItem>& items) override { heard = items; }
        Table<GRewardItem> heard;
    };
    using enum GRewardType;
    start();
    const auto listener = std::make_shared<Listener>();
    ZELSDK::user->getInf()->callback = listener;

    // The first number of a text ends up third in the item: "3_5_2" becomes {5, 2, 3}. In "7_x"
    // the unreadable and the absent number both become -1, and the item is still delivered.
    receive("SDKLinkUI", "AddItem", R"({"status": 1, "data": ["3_-1_1", "3_5_2", "7_x"]})");
    EXPECT_THAT(listener->heard, ElementsAre(GRewardItem{-1, 1, 3, 开启全关卡}, GRewardItem{5, 2, 3, 添加物品},
                                             GRewardItem{-1, -1, 7, 类型未知}));
    // The two malformed texts come after the good one, so a delivery made for them would overwrite
    // what was heard.
    for (const char* taken : {"2_30", "2_x", "2"}) receive("SDKLinkUI", "reduceUserItems", taken);
    EXPECT_THAT(listener->heard, ElementsAre(GRewardItem{2, 30, 0, 消耗物品}));

    receive("SDKCallbackInf", "onGotCDKey", R"({"status": 0})");
    EXPECT_THAT(game.takeLog(), Contains(HasSubstr("ShowTips:Invalid Code")));
    receive("SDKCallbackInf", "onGotPackListData", R"({"param": {"a": {"b": 1}, "": 2, "c": "d"}})");
    // The entry with the empty key is dropped, a nested object is kept as JSON text, and a string
    // loses its quotes.
    EXPECT_THAT(*ZELSDK::serverDynamicData, ElementsAre(testing::Pair("a", R"({"b":1})"), testing::Pair("c", "d")));

    const int diamonds = data().saveDiamond;
    receive("SDKLinkUI", "MissionOrders", R"({"13": 1})");
    // The order is held as raw text and nothing is granted for it yet, hence the unchanged
    // diamonds.
    EXPECT_THAT(*ZELSDK::iosMissOrdersBeforeEventReg, ElementsAre(R"({"13": 1})"));
    EXPECT_EQ(data().saveDiamond, diamonds);
}

TEST_F(FacadeTest, EachRequestsReceiverAnswersItsOwnCaller) {
    start();
    std::vector<std::string> heard;
    const auto hear = [&](const std::string& text) { heard.push_back(text); };
    // The name is read back from the created object, since a second receiver is asked for under
    // "Same". Both share one hearer, so a mix-up would show as a doubled "1".
    const std::string name = ZELSDK_StringCallback::createCallback("Same", hear)->object().name;
    OnStringResult::createCallback("Same", hear);
    const std::string lasting = ZELSDK_StringCallback::createCallbackWithoutNoDestory("Kept", hear)->object().name;
    // This receiver answers once, so "2" and "3" go unheard; the lasting one hears both "4" and
    // "5".
    for (const char* text : {"1", "2", "3"}) Android::sendMessage(name, "OnResult", text);
    for (const char* text : {"4", "5"}) Android::sendMessage(lasting, "OnResult", text);

    Object::create("Share")->add<OnShareResult>()->callback = [&](bool isShared) { hear(isShared ? "shared" : "no"); };
    receive("OnShareResult", "OnResult", "1");
    game.find<OrvAdResultCallback>()->OnResultEvt = [&](bool, PushType, AdPlayResultCode code, double value) {
        hear(concat(nameOf(code), value));
    };
    // "1_2.5" arrives as CD with 2.5, while "1" has no value part and is not handed on.
    for (const char* text : {"1_2.5", "1"}) receive("OrvAdResultCallback", "OnCD", text);
    game.find<OrvPayCallback>()->OnFailEvt = [&](const std::string& goods, const std::string& why) {
        hear(goods + why);
    };
    receive("OrvPayCallback", "OnFail", R"({"goodsId": "g", "msg": "!"})");
    EXPECT_THAT(heard, ElementsAre("1", "2", "4", "5", "shared", "CD2.5", "g!"));
}

}  // namespace
}  // namespace ember
