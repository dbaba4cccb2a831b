/*
 * Redraws the hero, wing and pet screens after goods were granted. The functions for these check
 * `isShown` before they redraw a screen, so a caller need not know what is open. Where the
 * fighting power is recomputed, that comes before the redraw that displays it.
 */
#include "store/purchase/MenuRefresh.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "menus/heroes/Roles.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/pets/Fight.h"
#include "menus/pets/MidPetCtl.h"
#include "menus/pets/PetPanel.h"
#include "menus/wings/UpgradeNeed.h"
#include "menus/wings/WingScreenPet.h"
#include "menus/wings/WingUpPanel.h"
#include "menus/wings/WingUpgrade.h"
#include "menus/wings/wingSelect.h"

namespace ember::MenuRefresh {

void turnToHero(int playerI) {
    const Ref<SelectRolePanel> screen = UiMgr::self->selectRolePanel;
    UiMgr::self->setFightingPower();  // the screen shows it
    if (screen->isShown()) screen->roles->ShowRole(playerI);
}

void turnToHeroUnlessTeaching(int playerI) {
    // During a lesson the new fighting power is skipped along with the turn; a grant run by
    // `Purchase::pay` still gets it from `settle`.
    if (!UiMgr::self->teachPanel->isTeaching) turnToHero(playerI);
}

void selectWing(int wingI) {
    const Ref<WingUpPanel> screen = UiMgr::self->wingUpPanel;
    UiMgr::self->setFightingPower();  // the screen shows it
    if (screen->isShown()) screen->wingselect->ShowAll(wingI, false);
    markOwnedWings();
}

void markOwnedWings() {
    const Ref<WingUpPanel> screen = UiMgr::self->wingUpPanel;
    if (screen->isShown()) screen->wingselect->showAlreadHaveIma();
    // Checked apart from the wing screen, so either one is refreshed when the other is closed.
    const Ref<WingUpgrade> upgrade = UiMgr::self->wingUpgrade;
    if (upgrade->isShown()) upgrade->upgradeNeed->refresh();
}

void choosePet(int petI) {
    UiMgr& ui = *UiMgr::self;
    // Stored before the fighting power is recomputed, which would otherwise still see the former
    // pet in the save data.
    Data::self->savePetI = petI;
    if (ui.PetPanelTF->isShown()) {
        ui.setFightingPower();  // the screen shows it
        ui.PetPanelTF->midPetCtl->showAvatar(petI);
        ui.PetPanelTF->ShowPetBagBtn();
        ui.PetPanelTF->fight->GotoFight();
    }
    if (ui.selectRolePanel->isShown()) ui.selectRolePanel->showPet();
    if (ui.wingUpPanel->isShown()) ui.wingUpPanel->pet->showPet();
}

void choosePetOnPetScreen(int petI) {
    if (UiMgr::self->PetPanelTF->isShown()) choosePet(petI);
}

void oneVipEntry() {
    UiMgr::self->selectRolePanel->showOneVipBtn();
}

}  // namespace ember::MenuRefresh
