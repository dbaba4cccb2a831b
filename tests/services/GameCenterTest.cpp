/*
 * Feeds service messages to the game as text and checks what they change in the switches, the save
 * and the platform calls. Tests put the platform's settings into the options before start(), then
 * send JSON through hear() or receive() to a method of a named object. In the three-part reward
 * entries the second number picks the item and the third is the amount, so 1_2_500 is 500 coins
 * and 1_1_80 is 80 diamonds.
 */
#include <limits>

#include "services/ServicesTest.h"
#include "services/center/QuorvelSDKCallback.h"
#include "services/center/QuorvelSDKMgr.h"
#include "services/channels/ChannelBridge.h"
#include "services/interface/NCommonAPI.h"
#include "store/gifts/DeadGiftBoxDataManager.h"

namespace ember {
namespace {

class GameCenterTest : public ServicesTest {
protected:
    void hear(const std::string& method, const std::string& text) { receive("QuorvelSDKCallback", method, text); }
};

TEST_F(GameCenterTest, TheServersSwitchesArriveAtTheStart) {
    using Order = QuorvelSDKCallback::Order;
    game.options.android = *Json::parse(R"({"channelId": "1001", "switches": {
        "ShowBannerPet": 1, "ShowBannerVIP0": "yes", "ShowBtUI": "0", "ShowGiftsbox": "1_2_50_3,2_4,3_5_20",
        "DoubleGiftBox": "1_3_0_1", "DeadGiftBox": "100_5_2", "SpecialGiftBox": "0_3_2_30,7_0_1_50"}})");
    start();
    EXPECT_TRUE(ui().isMobile);
    EXPECT_TRUE(ui().isShowBannerPet);
    EXPECT_FALSE(ui().isShowBannerVIP0);
    EXPECT_FALSE(Data::isStrictUI);
    // Of the three entries, 2_4 is too short and is dropped; 3_5_20 lacks its last number, which
    // becomes -1.
    EXPECT_THAT(QuorvelSDKCallback::self()->showGifts, ElementsAre(Order{1, 2, 50, 3}, Order{3, 5, 20, -1}));
    EXPECT_EQ(ui().DoubleGiftStr, "1_3_0_1");
    EXPECT_EQ(*DeadGiftBoxDataManager::showTimes, 2);
    EXPECT_TRUE(ui().isShowBag.at(OfferBag::Green, OfferScreen::Chapter));
    EXPECT_EQ(data().bagRules.at(OfferBag::Green, OfferScreen::Chapter).probability, 30);

    // The flags sit beside param, not in it, so both count as absent: the banner goes off and the
    // strict display comes back, while the gift list stays as it was.
    hear("getPacksListBack", R"({"ShowBannerPet": "1", "ShowBtUI": "0", "param": {}})");
    EXPECT_FALSE(ui().isShowBannerPet) << "a key outside the parameters counts as absent";
    EXPECT_TRUE(Data::isStrictUI);
    EXPECT_EQ(QuorvelSDKCallback::self()->showGifts.count(), 2);
}

TEST_F(GameCenterTest, OneChannelAlwaysHasTheStrictDisplay) {
    game.options.android = *Json::parse(R"({"channelId": "1142", "switches": {"ShowBtUI": "0"}})");
    start();
    EXPECT_TRUE(Data::isStrictUI);
    EXPECT_FALSE(ui().isMobile);
}

TEST_F(GameCenterTest, RewardsAreGivenAndTakenBackButATakeBackNeverGrants) {
    start();
    const int coins = data().saveCoin;
    // Status 0 grants nothing, so these 7 coins must not show up in the sum below.
    hear("giveUserReward", R"({"status": 0, "data": "1_2_7"})");
    hear("addUserItem", R"({"status": 1, "data": "1_2_500,2_14_1,1_15_1"})");
    EXPECT_EQ(data().saveCoin, coins + 500);
    EXPECT_THAT(data().savePetLevels, ElementsAre(0, 1, 0, 0, 0));

    // The coins end at 500 - 200 = 300 above the start. The last entry would add 900 if its sign
    // were followed, and the middle two must not turn into grants.
    for (const char* entry : {"1_2_200", "1_4_1", "1_7_1", "1_2_-900"}) {
        hear("reduceUserItems", Json::object({{"value", entry}}).dump());
    }
    EXPECT_EQ(game.prefs()["Coin"], coins + 300);
    EXPECT_FALSE(data().saveIsVip2);
    EXPECT_EQ(data().savePlayers[1].level, 0);

    // One entry brings a whole set: the VIP flag, 20000 coins, wing 2 on the first hero and the
    // second hero at level 1.
    hear("giveUserReward", R"({"status": 1, "data": "1_5_1"})");
    EXPECT_TRUE(data().saveIsVip3);
    EXPECT_EQ(data().saveCoin, coins + 300 + 20000);
    EXPECT_EQ(data().savePlayers[0].normalWingI, 2);
    EXPECT_EQ(data().savePlayers[1].level, 1);
}

TEST_F(GameCenterTest, ANegativeAmountTakesNothingOutsideATakeBack) {
    game.options.android = *Json::parse(R"({"giftCodes": {"NEG": ["1_1_-30", "1_2_7"]}})");
    start();
    Data& state = data();
    state.saveCoin = 1000;
    state.saveDiamond = 100;
    state.saveShieldNum = state.savePetFood = state.saveOrderWingDebs[0] = 9;
    // These routes may grant but not take, so their negative amounts are ignored. The gift code
    // sent after them mixes both kinds, and its second entry still pays: 1000 + 7 = 1007.
    const std::pair<const char*, const char*> messages[] = {
        {"getCdkeyBack", R"({"status": 1, "data": ["1_2_-500", "1_3_-9", "1_19_-9", "1_20_-9"]})"},
        {"giveUserReward", R"({"status": 1, "data": "1_2_-500,1_1_-30"})"},
        {"addUserItem", R"({"status": 1, "data": "1_3_-9,1_19_-9,1_20_-9"})"},
    };
    for (const auto& [method, text] : messages) hear(method, text);
    QuorvelSDKMgr::self->getCdKey("NEG");
    game.frames(2);
    EXPECT_EQ(state.saveCoin, 1007) << "the code's other entry is granted";
    EXPECT_EQ(state.saveDiamond, 100);
    EXPECT_THAT((std::array{state.saveShieldNum, state.savePetFood, state.saveOrderWingDebs[0]}), testing::Each(9));
}

TEST_F(GameCenterTest, AMalformedMessageEndsWithOneLineAndKeepsWhatCameBefore) {
    start();
    const int coins = data().saveCoin;
    // Entries are handled in order until the first bad one: 1_2_5 pays 5 coins, 1_2 is too short
    // and ends the message, so the 50 after it are not paid.
    const std::pair<const char*, const char*> messages[] = {
        {"giveUserReward", R"({"status": 1, "data": "1_2_5,1_2,1_2_50"})"},
        {"giveUserReward", R"({"status": [], "data": "1_2_50"})"},
        {"reduceUserItems", "{}"},
        {"getCdkeyBack", R"({"status": 1, "data": "1_2_50"})"},
        {"getPacksListBack", R"({"param": {"SpecialGiftBox": "0_3"}})"},
        {"getPacksListBack", "<html>"},
        {"discount", ""},
    };
    for (const auto& [method, text] : messages) {
        game.takeLog();
        hear(method, text);
        EXPECT_THAT(game.takeLog(), Contains(HasSubstr("malformed message")).Times(1)) << text;
    }
    EXPECT_EQ(data().saveCoin, coins + 5);
}

TEST_F(GameCenterTest, AGiftCodeWorksOnceAndIsSaved) {
    game.options.android = *Json::parse(R"({"giftCodes": {"OPEN": ["3_-1"]}})");
    start();
    // The second use fails, yet the progress stored by the first has to stay at 29.
    for (const char* tip : {"兑换成功！", "兑换失败"}) {
        QuorvelSDKMgr::self->getCdKey("OPEN");
        game.frames(2);
        EXPECT_TRUE(game.sees(tip));
        EXPECT_EQ(game.prefs()["PassChapterI"], 29);
    }
}

TEST_F(GameCenterTest, ADiscountIsCheckedBeforeAnyMoneyIsTaken) {
    start();
    // In turn: no data, an entry that is too short, item 99, a first number of 2, and charge 999.
    // Each must be refused before doCharge is called.
    for (const char* offer :
         {R"({"chargeId": 13})", R"({"chargeId": 13, "data": "1_1"})", R"({"chargeId": 13, "data": "1_99_1"})",
          R"({"chargeId": 13, "data": "2_1_5"})", R"({"chargeId": 999, "data": "1_1_80"})"}) {
        hear("discount", offer);
        EXPECT_THAT(calls("doCharge"), IsEmpty()) << offer;
    }
    const int diamonds = data().saveDiamond;
    hear("discount", R"({"chargeId": 13, "data": "1_1_80"})");
    game.frames();
    EXPECT_EQ(game.prefs()["Diamond"], diamonds + 80);
    EXPECT_THAT(calls(), testing::IsSupersetOf({"doCharge(13)", "setChargeId(13)"}));
}

TEST_F(GameCenterTest, APageAnswersItsRequestAndKeepsTheBackKeyToItself) {
    start();
    bool isBackKeySeen = false;
    // Competes for the back key with the largest int there is, so a page that let the key through
    // would be noticed.
    const auto entry =
        ui().PanelAction.push([&] { isBackKeySeen = true; }, [] { return std::numeric_limits<int>::max(); });
    // Optional, so that no answer at all differs from the answer false: an empty one does not
    // equal false in the check below.
    std::optional<bool> isCancelled;
    NCommonAPI::AccountCancellation([&](bool answer) { isCancelled = answer; });
    game.frames(2);
    game.key("Escape");
    game.frames(2);
    EXPECT_EQ(isCancelled, false);
    EXPECT_FALSE(isBackKeySeen);

    NCommonAPI::AccountCancellation([&](bool answer) { isCancelled = answer; });
    receive("NSDKInterface.Internal.NSDKInterface_StringCallback", "OnResult", R"({"status": "1"})");
    EXPECT_EQ(isCancelled, true);
    EXPECT_FALSE(game.find("NSDKInterface.Internal.NSDKInterface_StringCallback"));
}

TEST_F(GameCenterTest, OnlyTheBuildsOwnChannelIsSpokenTo) {
    game.options.set("Data.channelType", "BaiDu");
    start();
    EXPECT_THAT(calls("init"), Contains(testing::StartsWith("init(")).Times(1));
    _360SDKMgr::self->isLandScapeLogin(true);
    BaiDuSDKMgr::self->SetGamePause();
    EXPECT_THAT(calls(), ElementsAre("gamePause()"));

    receive("_360SDKCallback", "LoginQHSuccess");
    game.restart();
    EXPECT_TRUE(data().saveIsSecondLogin);
}

TEST_F(GameCenterTest, The360LoginIsAskedAndOnlyALoginHidesItsButton) {
    game.options.set("Data.channelType", "_360");
    game.options.prefs.set("IsSelectToggle", 1);
    start();
    // Logs in with the given platform answer. The choice is the button to tap on the sheet that
    // Answer::Ask brings up, and null means no tap.
    const auto logIn = [&](Answer answer, const char* choice = nullptr) {
        android().login = answer;
        game.tap("GameCenter/Login");
        game.frames(2);
        if (choice) game.tap(choice);
        game.frames(2);
    };
    // Neither a failure nor a cancelled sheet may hide the button or set the flag.
    logIn(Answer::Failure);
    logIn(Answer::Ask, "取消");
    EXPECT_FALSE(game.isShown("StandInSheet"));
    EXPECT_TRUE(game.findControl("GameCenter/Login"));
    EXPECT_FALSE(data().saveIsSecondLogin);

    logIn(Answer::Ask, "确定");
    EXPECT_FALSE(game.findControl("GameCenter/Login"));
    EXPECT_EQ(game.prefs()["saveIsSecondLogin"], 1);
}

}  // namespace
}  // namespace ember
