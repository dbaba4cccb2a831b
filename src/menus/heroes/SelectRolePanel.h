#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Roles;

/// Hero selection.
class SelectRolePanel : public Panel {
public:
    Ref<Roles> roles;
    Ref<Object> vipPanel;
    Table<int> PlayerItemId;
    void showOneVipBtn() {}
    void showPet();
    void showWithRandomHero();
    static void openHeroShop(int playerI);
};

}  // namespace ember
