#pragma once

#include "core/ui/Panel.h"

namespace ember {

/// The weapon upgrade screen.
class WeaponUpPanel : public Panel {
public:
    Table<int> weaponItemId;  // by hero, for the death record
    Ref<Object> vipPanel;
    SCENE_FIELDS(weaponItemId, vipPanel)

    void showWeaponPanelNormal() { show(); }
    void showWeaponPanelFromStrong(int curPlayerI);

    void Back();
    void goGift();
    void BtnOfFree();
    SCENE_HANDLERS(Back, goGift, BtnOfFree)

private:
    void onOpen() override;
    void onClose() override;
};

}  // namespace ember
