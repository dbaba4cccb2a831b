/*
 * Leads from one menu to the hero, wing, weapon and pet upgrades, marking each visit as coming
 * from here. The hero and wing screens open on top of this menu. The other two replace it, and
 * over the victory screen they first leave the run and return to hero selection. While the menu is
 * open, the tutorial is kept aside.
 */
#include "menus/heroes/BeStrong.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/run/RunExit.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/pets/PetPanel.h"
#include "menus/upgrades/RoleUpgrade.h"
#include "menus/upgrades/WeaponUpPanel.h"
#include "menus/wings/WingUpgrade.h"
#include "services/logs/Logment.h"

namespace ember {

REGISTER_COMPONENT(BeStrong)

namespace {

void noteWayTo(const char* page) {
    UiMgr::self->isFromStrong = true;
    logPageStep("升级界面", page);
}

bool isOverVictoryScreen() {
    return UiMgr::self->GameWinPanelTF->isShown();
}

}  // namespace

void BeStrong::onOpen() {
    holdBackKey([this] { closeStrongTF(); });
    UiMgr::self->teachPanel->stepAside();
}

// An upgrade screen that closes over this one brings the tutorial back too early.
void BeStrong::onFrame() {
    UiMgr::self->teachPanel->stepAside();
}

void BeStrong::closeStrongTF() {
    hide();
    UiMgr::self->teachPanel->stepBack();
}

void BeStrong::goRoleUp() {
    noteWayTo("人物升级界面");
    UiMgr::self->roleUpgrade->OpenPanel();
}

void BeStrong::goWingUp() {
    noteWayTo("翅膀界面");
    UiMgr::self->wingUpgrade->OpenPanel();
}

void BeStrong::goWeaponUp() {
    noteWayTo("武器升级界面");
    if (isOverVictoryScreen()) return StartGoBackCapter(goType::WeaponUp);
    hide();
    UiMgr::self->WeaponUpPanelTF->showWeaponPanelNormal();
}

void BeStrong::goPetUp() {
    noteWayTo("宠物界面");
    if (isOverVictoryScreen()) return StartGoBackCapter(goType::petUp);
    hide();
    UiMgr::self->PetPanelTF->show();
}

void BeStrong::StartGoBackCapter(goType gt) {
    UiMgr::self->PanelAction.clear();
    // The rest waits in a callback given to the run's exit. It captures gt by value, because this
    // call may have returned by the time it runs.
    RunExit::leave([this, gt] {
        UiMgr& ui = *UiMgr::self;
        hide();
        ui.GameWinPanelTF->hide();
        // Hero selection is shown before the upgrade screen, so that it is already open when the
        // player comes back from there.
        ui.selectRolePanel->show();  // with the hero of the run
        if (gt == goType::petUp) {
            ui.PetPanelTF->show();
        } else {
            ui.WeaponUpPanelTF->showWeaponPanelFromStrong(Data::self->curPlayerI);
        }
        UiSound::menuMusic();
    });
}

}  // namespace ember
