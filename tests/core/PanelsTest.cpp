#include "GameTest.h"
#include "core/time/TimeScaleTool.h"
#include "core/ui/AchievePanel.h"
#include "core/ui/TipMessage.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/input/Input.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/heroes/SelectRolePanel.h"

namespace ember {
namespace {

using PanelsTest = GameTest;

TEST_F(PanelsTest, APanelClosedFromUnderAnotherTakesOnlyItsOwnBackKeyEntry) {
    game.start();
    UiMgr& ui = *UiMgr::self;
    int dialogsDismissed = 0;
    ui.tipMessage->showTips("下面", {}, [&] { ++dialogsDismissed; });
    ui.tipPanel->SetTip("上面");
    ui.tipMessage->hide();
    game.key("Escape");
    EXPECT_FALSE(ui.tipPanel->isShown());
    EXPECT_EQ(dialogsDismissed, 0);

    ui.tipPanel->SetTip("清空之前");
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
    const auto ask = [&] {
        dialog->showDownLoadTips(
            "下载？", [&] { answers += "yes "; }, [&] { answers += "no "; }, [&] { answers += "shut "; });
    };
    for (const char* choice : {"确定", "取消", "TipMessage::OnBack"}) {
        dialog->showDiamondBuy(false, 30, "升级？", {}, ask);
        game.seconds(0.5);
        game.tap("钻石升级(30钻)");
        game.seconds(0.5);
        game.tap(choice);
        EXPECT_FALSE(dialog->isShown()) << choice;
    }
    EXPECT_EQ(answers, "yes no shut ");
}

TEST_F(PanelsTest, TheRewardPopupClosesInRealTimeAndGivesBackOnlyItsOwnPause) {
    game.start();
    const auto popup = UiMgr::self->achievePanel;
    TimeScaleTool::SetPause(false);  // with none in force
    TimeScaleTool::SetPause(true);
    TimeScaleTool::SetNormalTimeScale(0.5);
    popup->showRewards({{achieveType::Coin, 4321}, {achieveType::Shield, 3}});
    game.seconds(0.5);
    EXPECT_TRUE(game.sees("4321") && game.sees("× 3"));
    EXPECT_EQ(game.state().pauses, 2);

    ASSERT_TRUE(game.waitFor([&] { return !popup->isShown(); }));
    EXPECT_EQ(game.state().timeScale, 0);
    TimeScaleTool::SetPause(false);
    EXPECT_EQ(game.state().timeScale, 0.5);

    popup->showRewards({{achieveType::Diamond, 9}});
    game.seconds(0.5);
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
    EXPECT_FALSE(game.sees("退出游戏"));

    ASSERT_TRUE(game.waitForControl("Title/Front/Start"));
    game.tap("Title/Front/Start");
    ASSERT_TRUE(game.waitFor([] { return UiMgr::self->selectRolePanel->isShown(); }));
    popup->showRewards({{achieveType::Diamond, 9}});
    game.key("Escape");
    EXPECT_FALSE(popup->isShown());
    EXPECT_TRUE(UiMgr::self->selectRolePanel->isShown());
    EXPECT_EQ(game.state().pauses, 0);
}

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
