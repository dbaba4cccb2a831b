#include "core/ui/UiMgr.h"

#include "battle/hud/GamePanel.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/time/TimeScaleTool.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/title/StartPanel.h"
#include "menus/upgrades/WeaponUpPanel.h"
#include "menus/wings/WingUpPanel.h"
#include "services/payment/Payment.h"
#include "store/gifts/GiftController.h"

namespace ember {
namespace {

constexpr int framesPerMultiTouchCheck = 5;

/// Empty for a page on which the server's gifts do not appear.
Ref<Component> giftScreen(const UiMgr& ui, LogUiPos page) {
    switch (page) {
        case LogUiPos::Start: return ui.startPanel;
        case LogUiPos::SelectRole: return ui.selectRolePanel;
        case LogUiPos::WingUp: return ui.wingUpPanel;
        case LogUiPos::SelectCapter: return ui.capterPanel;
        default: return nullptr;
    }
}

}  // namespace

void UiMgr::onCreate() {
    object().keepAcrossLevels();
    self = this;
    uselessData.resize(Data::heroCount);
    setFightingPower();
    for (const savaData& stats : uselessData) playerOldPower.push_back(static_cast<float>(stats.FightingPower));
}

void UiMgr::onStart() {
    hideGiftPanel();
}

void UiMgr::onFrame() {
    if (Input::wasKeyPressed(Input::backKey)) handleBackKey();
    if (Clock::frameCount() % framesPerMultiTouchCheck == 0) refreshMultiTouch();
}

void UiMgr::onAfterFrame() {
    battleCover_.refresh();
}

void UiMgr::handleBackKey() {
    if (teachPanel && teachPanel->isTeaching) return;
    const auto close = PanelAction.top();
    if (!close || Payment::self->turnsAwayBackKey()) return;
    (*close)();
}

/// Only the battle's controls need several fingers; on a menu a second one could press two buttons at once.
void UiMgr::refreshMultiTouch() {
    const bool isWanted = gamePanel && gamePanel->isShown() && !TimeScaleTool::GetCurIsPause();
    curIsMultiTouch = isWanted;
    // Screens switch it as they open and close, so the platform's own setting is what may differ.
    if (Input::isMultiTouch() != isWanted) Input::setMultiTouch(isWanted);
}

void UiMgr::ShowGift(bool isStart) {
    const auto page = UiPos.top();
    if (!page) return;
    // A screen's gift chooser names the page with the rest of what it looks at.
    const auto screen = giftScreen(*this, *page);
    if (!screen) return Console::log(concat("LogUiPos: ", static_cast<int>(*page)));
    screen->get<GiftController>()->ShowGifts(isStart);
}

void UiMgr::hideGiftPanel() {
    if (!Data::self->saveIsVip2 || !Data::self->saveIsVip3) return;
    if (selectRolePanel) selectRolePanel->vipPanel->hide();
    if (WeaponUpPanelTF) WeaponUpPanelTF->vipPanel->hide();
    if (wingUpPanel) wingUpPanel->vipPanel->hide();
}

}  // namespace ember
