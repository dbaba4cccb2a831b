/*
 * Stores the pet selected in the carousel as the one that comes along, and shows either the choose
 * button or the already chosen mark, or neither for a pet that is not owned.
 */
#include "menus/pets/Fight.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/pets/PetLevel.h"
#include "menus/wings/WingScreenPet.h"
#include "menus/wings/WingUpPanel.h"

namespace ember {

REGISTER_COMPONENT_AS(Fight, "PetPanel.Fight")

void Fight::onCreate() {
    PetColumn::onCreate();
    self = this;
}

void Fight::GotoFight() {
    const UiMgr& ui = *UiMgr::self;
    Data::self->savePetI = selectedPetI();
    showPet(selectedPetI());
    // Pet models on other open screens are redrawn here, because savePetI changes without
    // notifying them.
    if (ui.wingUpPanel->isShown()) ui.wingUpPanel->pet->showPet();
    if (ui.selectRolePanel->isShown()) ui.selectRolePanel->showPet();
}

void Fight::showPet(int petI) {
    const bool isOwned = PetLevel::of(petI).isOwned();
    const bool isChosen = petI == Data::self->savePetI;
    GoToFightBtn->setActive(isOwned && !isChosen);
    alreadFight->setActive(isOwned && isChosen);
}

}  // namespace ember
