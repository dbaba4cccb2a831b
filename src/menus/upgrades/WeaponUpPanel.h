#pragma once

#include "core/ui/Panel.h"

namespace ember {

/// The weapon upgrade screen.
class WeaponUpPanel : public Panel {
public:
    Ref<Object> vipPanel;
    Table<int> weaponItemId;
};

}  // namespace ember
