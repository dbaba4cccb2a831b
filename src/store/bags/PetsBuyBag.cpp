/*
 * Offers one level of the selected pet for real money. `showGood` notes the selection at each
 * opening, and the title, price, skill text and purchase all follow that noted index. Once paid,
 * the callback raises the saved level, refreshes the menu and shows the reward.
 */
#include "store/bags/PetsBuyBag.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "menus/pets/PetPanel.h"
#include "store/purchase/ChannelPrice.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"

namespace ember {

REGISTER_COMPONENT(PetsBuyBag)

void PetsBuyBag::showGood() {
    const UiMgr& ui = *UiMgr::self;
    petShowIndex_ = ui.petSelect;
    for (int i = 0; i < PetsTitle.count(); ++i) PetsTitle[i]->setActive(i == petShowIndex_);
    const auto& sale = ui.PetPanelTF->petSdk[petShowIndex_];
    priceText->text = concat(ChannelPrice{sale.sdkId}.orUsual(sale.costCnt));
    skillText->text = ui.petSkills[petShowIndex_];
}

void PetsBuyBag::buyWingBag() {
    UiSound::confirm();
    // `petI` is a copy, so the level goes to the pet that was on offer at the tap, even if the bag
    // has since been opened for another.
    Purchase::pay(UiMgr::self->PetPanelTF->petSdk[petShowIndex_].sdkId, [this, petI = petShowIndex_] {
        int& level = Data::self->savePetLevels[petI];
        // With a `maxLevel` of 5, level 4 becomes 5 and level 5 stays there.
        level = std::min(level + 1, UiMgr::self->upPetCost[petI].maxLevel);
        MenuRefresh::choosePet(petI);
        UiSound::upgrade();
        Purchase::showRewards({{achieveType::Pet, 1, petI}});
        hide();
    });
}

}  // namespace ember
