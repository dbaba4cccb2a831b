/*
 * Shows the chosen pet in a corner of the wing screen and opens the pet panel from there. The
 * upgrade hint depends on the purse, so it is recomputed when the coins or diamonds in the save
 * differ from the amounts last seen.
 */
#include "menus/wings/WingScreenPet.h"

#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "menus/pets/PetLevel.h"
#include "menus/pets/PetPanel.h"
#include "services/logs/Logment.h"

namespace ember {

REGISTER_COMPONENT_AS(WingScreenPet, "WingUpPanel.Pet")

void WingScreenPet::onFrame() {
    if (CoinShow_ != Data::self->saveCoin || DiamondShow_ != Data::self->saveDiamond) refreshHint();
}

void WingScreenPet::showPet() {
    // The previous model is handed in and replaced by the one returned, so petTF always names the
    // latest.
    petTF = showPetModel(PetPos, Data::self->savePetI, petTF);
    refreshHint();
}

void WingScreenPet::GoPet() {
    UiMgr::self->isFromStrong = false;
    logPageStep("翅膀选择界面", "宠物界面");
    UiMgr::self->PetPanelTF->show();
    UiSound::confirm();
}

void WingScreenPet::refreshHint() {
    // Remembering both amounts here is what stops onFrame() from checking all the pets again on
    // the next frame.
    CoinShow_ = Data::self->saveCoin;
    DiamondShow_ = Data::self->saveDiamond;
    bool canUpgrade = false;
    for (int i = 0; i < Data::petCount; ++i) canUpgrade |= PetLevel::of(i).canAffordNextLevel();
    petUpTipIma->setActive(canUpgrade);
}

}  // namespace ember
