#pragma once

#include "core/ui/DisplayModel.h"
#include "core/ui/Panel.h"

namespace ember {

class CoinDiamond;
class Pack;
class Recommend;
class StartBag;

/// The store. It opens on one of its two tabs, and pauses the game while it is open.
class ShopPanel : public Panel {
public:
    Ref<CoinDiamond> coinDiamond;
    Ref<Pack> pack;
    Ref<Recommend> recommend;
    Ref<StartBag> startBag;
    Ref<Object> RolePos;
    Ref<Object> PetItem;  // goes with the coin and diamond tab
    AudioClip playerAC;
    SCENE_FIELDS(coinDiamond, pack, recommend, startBag, RolePos, PetItem, playerAC)

    /// Opens on the pack tab.
    void SetShowShop() { openOn(LogUiPos::Player1Shop); }
    /// Opens on the coin and diamond tab.
    void ShowShop() { openOn(LogUiPos::Shop); }

    void Close();
    void SetBeginDrag() { turner_.begin(); }
    /// Turns the first child of `stand`.
    void SetDrag(Ref<Object> stand) { turner_.dragSlowly(stand->child(0)); }
    void BtnOfFree();
    SCENE_HANDLERS(Close, SetBeginDrag, SetDrag, BtnOfFree)

    void onStart() override;

private:
    void onOpen() override;
    void onClose() override;
    void openOn(LogUiPos tab);

    LogUiPos tab_ = LogUiPos::Shop;
    ModelTurner turner_;
};

}  // namespace ember
