#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Button;
class Roles;

/// Hero selection, the hub between the title screen and the chapters.
class SelectRolePanel : public Panel {
public:
    Ref<Roles> roles;
    Ref<Object> vipPanel, oneVipBtn;  // the entries to the VIP panel and the one-yuan wing offer
    Ref<Object> petsParentTF;
    Ref<Object> weaponTF;
    Ref<Button> nextBtnTF;
    Ref<Object> chooseRoleBtnTF;  // the turn buttons
    Table<int> PlayerItemId;      // by hero, for the logs
    int pageId = 2;
    SCENE_FIELDS(roles, vipPanel, oneVipBtn, petsParentTF, weaponTF, nextBtnTF, chooseRoleBtnTF, PlayerItemId, pageId)

    Ref<Object> petTF;

    /// How every other screen leads here.
    void showWithRandomHero();
    /// Opens the page that sells the hero, over this screen.
    static void openHeroShop(int playerI);

    /// The next button. It leads to the wing screen only once a chapter is passed, and with a hero who is owned.
    void showWingPanel();
    void Back();
    void GoPet();
    void goGift();
    void showOneVipPanel();
    void showOneVipBtn();
    void showPet();
    void BtnOfFree();
    void teachWingExperience();
    SCENE_HANDLERS(showWingPanel, Back, GoPet, goGift, showOneVipPanel, showOneVipBtn, showPet, BtnOfFree,
                   teachWingExperience)

    void onCreate() override;
    void onFrame() override;

private:
    void onOpen() override;
    void onClose() override;
};

}  // namespace ember
