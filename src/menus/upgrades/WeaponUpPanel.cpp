/*
 * Runs the weapon upgrade screen as a panel: opening it and pressing Back both push the same two
 * tutorial steps, and the buttons lead to the VIP panel or to free diamonds. The hero on show is
 * whichever one Data::curPlayerI names, so the entry that takes a hero writes it before show().
 * Closing hands that same index to MenuRefresh.
 */
#include "menus/upgrades/WeaponUpPanel.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "menus/upgrades/Upgrades.h"
#include "services/logs/Logment.h"
#include "services/sdk/Interstitial.h"
#include "store/purchase/FreeDiamonds.h"
#include "store/purchase/MenuRefresh.h"

namespace ember {

namespace {

void advanceTutorials() {
    UiMgr::self->teachPanel->SetCheckAndNextTeach(TeachPanel::TeachEnum::WeaponUp);
    UiMgr::self->teachPanel->SetCheckAndNextTeach(TeachPanel::TeachEnum::WeaponFreeAdvance);
}

}  // namespace

REGISTER_COMPONENT_AS(WeaponUpPanel, "WeaponUpPanel.WeaponUpPanel")

void WeaponUpPanel::showWeaponPanelFromStrong(int curPlayerI) {
    Data::self->curPlayerI = curPlayerI;
    show();
}

void WeaponUpPanel::onOpen() {
    advanceTutorials();
    holdPage(LogUiPos::WeaponUp);
    holdBackKey([this] { Back(); });
    // Back() makes the matching stepBack() call, after it has hidden the panel.
    UiMgr::self->teachPanel->stepAside();
    showInterstitial(Interstitial::WeaponUpgrade);
}

void WeaponUpPanel::onClose() {
    MenuRefresh::turnToHeroUnlessTeaching(Data::self->curPlayerI);
}

void WeaponUpPanel::Back() {
    UiMgr& ui = *UiMgr::self;
    // These flags live in UiMgr and outlast the panel, so they are cleared here on the way out.
    ui.isFromSelectRole = ui.isFromStrong = ui.isFromWeaponUp = false;
    advanceTutorials();
    UiSound::back();
    if (ui.DeadPanelTF->isShown()) Data::self->SetPlayBgAC(false);
    hide();
    UiMgr::self->teachPanel->stepBack();
}

void WeaponUpPanel::goGift() {
    logPageStep("武器强化界面", "尊贵VIP界面");
    openVipPanel();
}

void WeaponUpPanel::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::WeaponUpgrade);
}

}  // namespace ember
