/*
 * Opens and closes the pet screen around its carousel, and leads to the pet pack and to free
 * diamonds. Opening makes the tutorial step aside and Back lets it return, so the two calls have
 * to stay paired.
 */
#include "menus/pets/PetPanel.h"

#include <algorithm>

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "menus/pets/Fight.h"
#include "menus/pets/MidPetCtl.h"
#include "services/logs/Logment.h"
#include "services/sdk/Interstitial.h"
#include "store/offers/OfferCascade.h"
#include "store/offers/PackPanels.h"
#include "store/purchase/FreeDiamonds.h"

namespace ember {

REGISTER_COMPONENT_AS(PetPanel, "PetPanel.PetPanel")

void PetPanel::onOpen() {
    ShowPetBagBtn();
    holdPage(LogUiPos::Pet);
    holdBackKey([this] { Back(); });
    if (Data::self->savePassChapterI > 0) runOfferCascade(OfferScreen::Pet);
    UiMgr::self->teachPanel->stepAside();
    showInterstitial(Interstitial::Pets);
}

void PetPanel::ShowPetBagBtn() const {
    // One unowned pet is enough: levels 3, 0, 2 have the minimum 0 and show the button, while 3,
    // 1, 2 hide it. The table must not be empty, since min needs an element.
    buyAllPetBtn->setActive(std::ranges::min(Data::self->savePetLevels) <= 0);
}

void PetPanel::Back() {
    UiSound::back();
    UiMgr::self->isFromStrong = false;
    hide();
    UiMgr::self->teachPanel->stepBack();
}

void PetPanel::showBuyAllPet() {
    logPageStep("宠物界面", "宠物礼包界面");
    UiMgr::self->petPackPanel->ShowPetBag();
}

void PetPanel::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::PetScreen);
}

}  // namespace ember
