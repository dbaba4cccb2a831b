#pragma once

#include "store/offers/OfferPanel.h"

namespace ember {

class Button;
class Text;

/// The base of the three packs. They may open over a battle, so they pause the game, and they count as pages.
class PackPanel : public OfferPanel {
protected:
    /// Shows the price that this build's channel charges for the pay point.
    void openAs(LogUiPos page, bool isSpecialUser, int payPoint, const Ref<Text>& priceText);
    void onClose() override;
};

/// All five pets.
class PetPackPanel : public PackPanel {
public:
    int PetBagId = 0;
    Ref<Text> petPackRMBText;
    SCENE_FIELDS_AFTER(OfferPanel, PetBagId, petPackRMBText)

    void ShowPetBag() { show(); }
    void BuyPetBag();

    void Sure() { BuyPetBag(); }
    void close() { hide(); }
    void BtnOfFree();
    SCENE_HANDLERS(Sure, close, BtnOfFree)

private:
    void onOpen() override;
};

/// The hero-1 bundle.
class Player1PackPanel : public PackPanel {
public:
    Ref<Object> RolePos;
    Ref<Button> closeBtn;
    int FlameBagId = 0;
    Ref<Text> rmbText;
    SCENE_FIELDS_AFTER(OfferPanel, RolePos, closeBtn, FlameBagId, rmbText)

    void onStart() override;
    void BuyFlameBag();

    void Sure() { BuyFlameBag(); }
    void SetClose() { hide(); }
    SCENE_HANDLERS(Sure, SetClose)

private:
    void onOpen() override;
    void onClose() override;
};

/// The hero-2 bundle. Bought in the endless mode, the new hero takes over the run.
class Player2PackPanel : public PackPanel {
public:
    Ref<Object> playerModelPointTF;
    Ref<Button> closeBtn;
    Ref<Text> rmbText;
    SCENE_FIELDS_AFTER(OfferPanel, playerModelPointTF, closeBtn, rmbText)

    void onStart() override;

    void SetBuy();
    void SetClose() { hide(); }
    SCENE_HANDLERS(SetBuy, SetClose)

private:
    void onOpen() override;
};

}  // namespace ember
