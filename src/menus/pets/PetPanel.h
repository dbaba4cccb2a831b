#pragma once

#include "core/ui/Panel.h"
#include "menus/upgrades/Upgrades.h"

namespace ember {

class Fight;
class MidPetCtl;

/// The pet screen: summoning, upgrading, and choosing the pet that comes along.
class PetPanel : public Panel {
public:
    using PetSdkId = SaleRow;

    Table<PetSdkId> petSdk;
    Ref<MidPetCtl> midPetCtl;
    Ref<Fight> fight;
    Ref<Object> buyAllPetBtn;
    SCENE_FIELDS(petSdk, midPetCtl, fight, buyAllPetBtn)

    /// Shows the button of the all-pets pack while any pet is not owned.
    void ShowPetBagBtn() const;

    void Back();
    void goGift() { openVipPanel(); }
    void showBuyAllPet();
    void BtnOfFree();
    SCENE_HANDLERS(Back, goGift, showBuyAllPet, BtnOfFree)

private:
    void onOpen() override;
};

}  // namespace ember
