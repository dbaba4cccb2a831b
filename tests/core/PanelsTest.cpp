/*
 * Drives the panels by taps and the back key and checks which one closes, which callback runs and
 * which pauses remain. The panels are reached through UiMgr::self once the game has started, and
 * they share its PanelAction list of back key entries as well as the global time scale. Many tests
 * therefore open two panels, or a panel over a pause, and check that closing one leaves the
 * other's share alone.
 */
#include "GameTest.h"
#include "core/time/TimeScaleTool.h"
#include "core/ui/AchievePanel.h"
#include "core/ui/TipMessage.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/heroes/SelectRolePanel.h"

namespace ember {
namespace {

using PanelsTest = GameTest;

/// The words of the shown buttons under `tree` that reach into a button's end caps, with where they stand.
std::vector<std::string> wordsOnTheEndCaps(const Object& tree) {
    constexpr double capOrnaments = 22;  // how far in from each end the caps' ornaments reach, in ui/button_*.svg
    std::vector<std::string> found;
    for (const Ref<Image>& button : tree.getAllInChildren<Image>()) {
        if (!button->sprite.name().starts_with("ui/button_")) continue;
        const Box face = Rect::of(button->object()).worldBox();
        for (const Ref<Text>& text : button->object().getAllInChildren<Text>()) {
            const Object& label = text->object();
            // The key's badge sits on a corner, and prices stand above or below.
            if (label.parent()->name == "Key" || text->plainText().empty()) continue;
            const Box own = Rect::of(label).box(), world = Rect::of(label).worldBox();
            // Only labels whose middle lies within the button's height are measured.
            if (world.centre().y < face.min.y || world.centre().y > face.max.y) continue;
            // Letters are placed in the label's own units, the button's face in world units. A
            // label from -50 to 50 that covers 200 to 400 in the world puts x = 0 at 200 + 50 *
            // 200 / 100 = 300.
            const auto toWorld = [&](double x) {
                return world.min.x + (x - own.min.x) * world.size().x / own.size().x;
            };
            for (const PlacedLetter& letter : text->layout().letters) {
                const double left = toWorld(letter.pen.x), right = toWorld(letter.pen.x + letter.advance);
                // On a face from 100 to 300, letters have to stay between 122 and 278.
                if (left < face.min.x + capOrnaments || right > face.max.x - capOrnaments) {
                    found.push_back(concat(label.path(), " \"", text->plainText(), "\" ", left, " to ", right, " on ",
                                           face.min.x, " to ", face.max.x));
                    // One letter is enough to report the label, so it is listed once.
                    break;
                }
            }
        }
    }
    return found;
}

TEST_F(PanelsTest, APanelClosedFromUnderAnotherTakesOnlyItsOwnBackKeyEntry) {
    game.start();
    UiMgr& ui = *UiMgr::self;
    int dialogsDismissed = 0;
    ui.tipMessage->showTips("下面", {}, [&] { ++dialogsDismissed; });
    ui.tipPanel->SetTip("上面");
    // The dialog is hidden by code while the tip panel is open. The key press that follows must
    // reach the tip panel, and neither step may count as dismissing the dialog.
    ui.tipMessage->hide();
    game.key("Escape");
    EXPECT_FALSE(ui.tipPanel->isShown());
    EXPECT_EQ(dialogsDismissed, 0);

    ui.tipPanel->SetTip("清空之前");
    // The list is emptied while the tip panel is still shown. When that panel hides later it has
    // no entry left, and must not take the dialog's in its place.
    ui.PanelAction.clear();
    ui.tipMessage->showTips("清空之后", {}, [&] { ++dialogsDismissed; });
    ui.tipPanel->hide();
    game.key("Escape");
    EXPECT_EQ(dialogsDismissed, 1);
}

TEST_F(PanelsTest, TheBackKeyGoesToThePanelInFrontThoughOneBehindOpenedLater) {
    game.start();
    UiMgr& ui = *UiMgr::self;
    int dialogsDismissed = 0;
    ui.tipPanel->SetTip("前面");
    // The dialog opens last but stands behind the tip panel, so going by the order of opening
    // alone would close the wrong one.
    ui.tipMessage->showTips("后面", {}, [&] { ++dialogsDismissed; });
    game.key("Escape");
    EXPECT_FALSE(ui.tipPanel->isShown());
    EXPECT_EQ(dialogsDismissed, 0);
    game.key("Escape");
    EXPECT_EQ(dialogsDismissed, 1);
}

TEST_F(PanelsTest, TheDialogRunsTheChoiceThatWasTappedAndMayBeOpenedAgainByIt) {
    game.start();
    const auto dialog = UiMgr::self->tipMessage;
    std::string answers;
    // This runs as the callback of a button in the same dialog. The dialog must finish closing
    // before it calls back, or it would hide the question just opened.
    const auto ask = [&] {
        dialog->showDownLoadTips(
            "下载？", [&] { answers += "yes "; }, [&] { answers += "no "; }, [&] { answers += "shut "; });
    };
    for (const char* choice : {"确定", "取消", "TipMessage::OnBack"}) {
        dialog->showDiamondBuy(false, 30, "升级？", {}, ask);
        game.seconds(0.5);
        // The 30 in the label is the price passed to showDiamondBuy.
        game.tap("钻石升级(30钻)");
        game.seconds(0.5);
        game.tap(choice);
        EXPECT_FALSE(dialog->isShown()) << choice;
    }
    EXPECT_EQ(answers, "yes no shut ");
}

TEST_F(PanelsTest, TheWordsOfAButtonStandBetweenItsEndCaps) {
    for (const int width : {720, 960, 1920}) {
        SCOPED_TRACE(testing::Message() << width << " wide");
        game.options.width = width;
        game.options.prefs = Json::object({{"PassChapterI", 5}, {"IsSelectToggle", 1}, {"isDeclareGo", 1}});
        game.start();
        UiMgr& ui = *UiMgr::self;
        ui.selectRolePanel->show();
        game.seconds(0.5);
        EXPECT_THAT(wordsOnTheEndCaps(ui.selectRolePanel->object()), testing::IsEmpty());

        ui.tipMessage->showDiamondBuy(false, 107, "口粮不足", {}, {});
        game.seconds(0.5);
        EXPECT_THAT(wordsOnTheEndCaps(ui.tipMessage->object()), testing::IsEmpty());
        // The width is an option set before a start, so the session ends here and the next pass
        // starts anew.
        game.quit();
        game.options.saveFolder.clear();
    }
}

TEST_F(PanelsTest, TheRewardPopupClosesInRealTimeAndGivesBackOnlyItsOwnPause) {
    game.start();
    const auto popup = UiMgr::self->achievePanel;
    // Releasing a pause that nobody holds must not push the count below zero. Otherwise the test's
    // pause and the popup's would add up to 1 below, not 2.
    TimeScaleTool::SetPause(false);  // with none in force
    TimeScaleTool::SetPause(true);
    // The normal scale is changed during a pause, so it can't show until the last pause is given
    // back.
    TimeScaleTool::SetNormalTimeScale(0.5);
    popup->showRewards({{achieveType::Coin, 4321}, {achieveType::Shield, 3}});
    game.seconds(0.5);
    EXPECT_TRUE(game.sees("4321") && game.sees("× 3"));
    EXPECT_EQ(game.state().pauses, 2);

    // The time scale is 0 here, so a popup that counted game time would never close.
    ASSERT_TRUE(game.waitFor([&] { return !popup->isShown(); }));
    EXPECT_EQ(game.state().timeScale, 0);
    TimeScaleTool::SetPause(false);
    EXPECT_EQ(game.state().timeScale, 0.5);

    popup->showRewards({{achieveType::Diamond, 9}});
    game.seconds(0.5);
    // The second show must clear the rows of the first.
    EXPECT_FALSE(game.sees("4321"));
}

TEST_F(PanelsTest, TheBackKeyClosesTheRewardPopupAndNothingUnderIt) {
    game.options.prefs.set("IsSelectToggle", 1);
    game.start();
    const auto popup = UiMgr::self->achievePanel;
    ASSERT_TRUE(game.waitForControl("Title/Front/GameCenter/Free"));
    game.tap("Title/Front/GameCenter/Free");
    ASSERT_TRUE(game.waitFor([&] { return popup->isShown(); }));
    game.key("Escape");
    EXPECT_FALSE(popup->isShown());
    // These words belong to the question about quitting, which the same key press would raise if
    // it also reached the title screen.
    EXPECT_FALSE(game.sees("退出游戏"));

    ASSERT_TRUE(game.waitForControl("Title/Front/Start"));
    game.tap("Title/Front/Start");
    ASSERT_TRUE(game.waitFor([] { return UiMgr::self->selectRolePanel->isShown(); }));
    popup->showRewards({{achieveType::Diamond, 9}});
    // No frame passes between showing the popup and pressing the key, so its back key entry must
    // be in place at once.
    game.key("Escape");
    EXPECT_FALSE(popup->isShown());
    EXPECT_TRUE(UiMgr::self->selectRolePanel->isShown());
    EXPECT_EQ(game.state().pauses, 0);
}

// The role panel is hidden just before the chapter panel opens, so the chapter panel has to hold
// even against a switch made on the way out.
TEST_F(PanelsTest, OnlyTheBattleTakesSeveralFingersWhateverAScreenSwitchedOnTheWay) {
    game.start();
    UiMgr& ui = *UiMgr::self;
    ui.selectRolePanel->show();
    game.frames(5);
    ui.selectRolePanel->hide();  // which lets several fingers in as it goes
    ui.capterPanel->show();
    game.frames(5);
    EXPECT_FALSE(Input::isMultiTouch());
}

}  // namespace
}  // namespace ember
