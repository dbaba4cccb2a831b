#pragma once

#include <string>

#include "core/ui/Panel.h"

namespace ember {

class Button;
class Text;

/// The page that sells hero 2, its wing and its pet, together and one by one.
class Player2ShopPanel : public Panel {
public:
    Ref<Button> packBtn, closeBtn;
    Ref<Object> buyPackObj, buyedPackObj, buyBtn, buyUUCBtn, receiveBtn, NonStrictUI;
    Ref<Text> playerPackRMBText, playerPackRMBText1, playerRMBText;
    Ref<Button> buyPlayerBtn, receivePlayerBtn, buyWingBtn, receiveWingBtn, buyPetBtn, receivePetBtn;
    Ref<Object> buyedPlayerObj, buyedWingObj, buyedPetObj;
    Ref<Text> wingPriceOnlyText, player2PriceOnlyText, pet4PriceOnlyText;
    Ref<Text> wingPriceOnlyYuanText, player2PriceOnlyYuanText, pet4PriceOnlyYuanText;
    Ref<Object> playerModelPointTF;
    AudioClip playerAC;
    SCENE_FIELDS(packBtn, closeBtn, buyPackObj, buyedPackObj, buyBtn, buyUUCBtn, receiveBtn, NonStrictUI,
                 playerPackRMBText, playerPackRMBText1, playerRMBText, buyPlayerBtn, receivePlayerBtn, buyWingBtn,
                 receiveWingBtn, buyPetBtn, receivePetBtn, buyedPlayerObj, buyedWingObj, buyedPetObj, wingPriceOnlyText,
                 player2PriceOnlyText, pet4PriceOnlyText, wingPriceOnlyYuanText, player2PriceOnlyYuanText,
                 pet4PriceOnlyYuanText, playerModelPointTF, playerAC)

    void onCreate() override;
    void onStart() override;
    void onFrame() override { SetRefreshUI(); }

    void SetBuyPack();
    void SetBuyPlayer();
    void SetBuyWing();
    void SetBuyPet();
    void SetClose() { hide(); }
    SCENE_HANDLERS(SetBuyPack, SetBuyPlayer, SetBuyWing, SetBuyPet, SetClose)

    /// The buttons and marks, by what is owned.
    void SetRefreshUI();
    /// The price texts, by channel.
    void strictUILimit();

private:
    void onOpen() override;
    void onClose() override;
    /// `openBag` is what a special user gets; the bundle has none.
    void sell(int payPoint, const std::string& name, const Action& openBag, Action grant);
};

}  // namespace ember
