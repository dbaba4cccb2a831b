/*
 * Brings dialogs, panels, the store's sheet and an advert over a running fight, and checks that
 * battle time stands still until they have gone. A table gives the way to open and close each
 * cover, and one parameterised test runs through it. Time is measured on Clock as well as asked of
 * BattleCover, so a cover that is registered but stops nothing would fail. Two more tests deal
 * with stacked dialogs and with Escape.
 */
#include "battle/hud/HudTest.h"
#include "core/ui/BattleCover.h"
#include "core/ui/TipMessage.h"
#include "core/ui/TipPanel.h"
#include "engine/base/Clock.h"
#include "menus/upgrades/WeaponUpPanel.h"
#include "services/payment/PaymentWait.h"
#include "services/video/VideoPlayManager.h"
#include "store/gifts/DeadGiftBoxDataManager.h"
#include "store/gifts/DoubleGiftBoxUI.h"
#include "store/offers/GiftPanel.h"

namespace ember {
namespace {

/// Something that stands over a fight: how it comes, and how it goes.
struct Cover {
    // Ends the test's name, as in Covers/BattleUnderCover.StandsStillUntilItGoes/ATip, so it must
    // be unique and hold only letters and digits.
    const char* name;
    const char* android;  // the stand-in's settings
    std::function<void(Session&)> open, close;
};

const Cover covers[] = {
    {"ATip", "{}", [](Session&) { UiMgr::self->tipPanel->SetTip("提示"); },
     [](Session& game) { game.tap("TipPanel::closeTip"); }},
    {"AConfirmation", "{}", [](Session&) { UiMgr::self->tipMessage->showTips("确定吗？", {}); },
     [](Session& game) { game.tap("TipMessage::OnBack"); }},
    {"TheStore", "{}", [](Session& game) { game.tap("GamePanel::goShop"); },
     [](Session& game) { game.tap("Shop/Header/Back"); }},
    {"TheVipPanel", "{}", [](Session&) { UiMgr::self->giftPanel->show(); },
     [](Session& game) { game.tap("GiftPanel::close"); }},
    {"TheWeaponScreen", "{}", [](Session&) { UiMgr::self->WeaponUpPanelTF->showWeaponPanelNormal(); },
     [](Session& game) { game.tap("WeaponUpgrade/Header/Back"); }},
    {"TheDoubleGiftBox", "{}", [](Session&) { DoubleGiftBoxUI::Show({.isFree = false, .isLast = true}); },
     [](Session& game) { game.tap("DoubleGiftBoxUI::OnClose"); }},
    {"TheReviveBox", "{}", [](Session&) { DeadGiftBoxDataManager::Instances()->deadGiftBoxUI->show(); },
     [](Session&) { DeadGiftBoxDataManager::Instances()->deadGiftBoxUI->hide(); }},
    // The HUD stops waiting for the store after a while, but the store's sheet is still up.
    {"TheStoresSheet", R"({"payment": "ask"})",
     [](Session& game) {
         game.key("L");
         // One second past the HUD's patience, so that its own wait is over and the sheet alone
         // must hold the battle.
         game.seconds(PaymentWait::patienceSeconds + 1);
     },
     [](Session& game) { game.tap("StandInSheet::decline"); }},
    {"AnAdvert", R"({"video": "success", "videoSeconds": 5})", [](Session&) { VideoPlayManager::PlayVideo(-1, [] {}); },
     [](Session& game) { game.seconds(6); }},
};

class BattleUnderCover : public HudTest, public testing::WithParamInterface<Cover> {
protected:
    /// Whether the battle's time moves in a second.
    bool runs() {
        // The measurement itself plays a second of the game. The advert has room for that: it
        // lasts 5 seconds, the check under it uses about one, and its close step waits 6 more.
        const double before = Clock::time();
        game.seconds(1);
        return Clock::time() > before;
    }
};

TEST_P(BattleUnderCover, StandsStillUntilItGoes) {
    game.options.android = *Json::parse(GetParam().android);
    startInFight();
    // Without this baseline, a battle that already stood still would pass the check under the
    // cover.
    ASSERT_TRUE(runs());

    GetParam().open(game);
    game.frames();
    EXPECT_TRUE(BattleCover::isCovered());
    EXPECT_FALSE(runs());

    GetParam().close(game);
    game.frames();
    EXPECT_FALSE(BattleCover::isCovered());
    EXPECT_TRUE(runs());
    EXPECT_EQ(game.state().pauses, 0);
}

INSTANTIATE_TEST_SUITE_P(Covers, BattleUnderCover, testing::ValuesIn(covers),
                         [](const auto& info) { return std::string(info.param.name); });

// googletest does not let TEST_F and TEST_P share a fixture class, so this one exists to lend
// runs() to plain tests. They have no parameter and must not call GetParam().
class BattleCovers : public BattleUnderCover {};

TEST_F(BattleCovers, ADialogOpenedFromADialogHoldsTheBattleUntilBothHaveGone) {
    startInFight();
    UiMgr::self->tipMessage->showTips("确定吗？", {});
    UiMgr::self->tipPanel->SetTip("提示");
    game.frames();
    // The tip was opened last and goes first. The message below it must then hold the battle
    // alone.
    game.tap("TipPanel::closeTip");
    EXPECT_FALSE(runs());
    game.tap("TipMessage::OnBack");
    EXPECT_TRUE(runs());
}

TEST_F(BattleCovers, EscapeInAFightDoesNothingWhetherOrNotAPaymentWaits) {
    game.options.android.set("payment", "never");
    startInFight();
    // Both passes share one run, and the order matters: with "never" the payment stays open once
    // it is asked for.
    for (const bool isWaiting : {false, true}) {
        if (isWaiting) {
            // A top-up in the run's store, which the player leaves before the store answers.
            game.tap("GamePanel::goShop");
            game.tap("Shop/Front/Currencies/0");
            game.tap("Shop/Header/Back");
            ASSERT_TRUE(game.state().paying);
        }
        game.key("Escape");
        game.frames();
        EXPECT_EQ(game.state().screens, Table<std::string>{"GamePanel"}) << isWaiting;
        EXPECT_TRUE(runs()) << isWaiting;
    }
}

}  // namespace
}  // namespace ember
