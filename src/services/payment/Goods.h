#pragma once

#include "core/ui/AchievePanel.h"

/// What the pay points sell, and the granting of lists of items through the game state. Nothing here saves or shows.
namespace ember::Goods {

using Items = Table<AchiveItemPro>;

/// The items of a pay point, in the order of the reward popup. Privileges, levels and revives are not items.
Items of(int payPoint);

/// Gives back the items that changed anything: what is already owned is skipped. A negative amount of a counted item
/// takes back, down to none.
Items grant(const Items& items);
/// Sets the VIP and bought flags that come with a pay point, if any do.
void grantPrivilege(int payPoint);

}  // namespace ember::Goods
