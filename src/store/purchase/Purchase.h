#pragma once

#include <string>

#include "core/ui/AchievePanel.h"
#include "services/payment/Payment.h"

/// The steps from a buy button to the goods, which every selling screen shares.
namespace ember::Purchase {

/// Asks the store SDK now. A special user is shown an offer bag in place of a direct payment.
bool isSpecialUser();
/// The same, and keeps the answer in `UiMgr::isSpecialUser` for the screens that read it there.
bool refreshSpecialUser();

/// Runs `proceed` at once, or after the player has said yes in a build that confirms its purchases.
void confirm(std::string question, Action proceed);

/// Charges the pay point. Only a success runs anything: `grant`, the new fighting power, the save, the charge record
/// and last `afterwards`. The answer may come much later, so both actions capture what was asked for. `asked` names the
/// good where the screen sells it under another name than the pay point's.
void pay(int payPoint, Action grant, Action afterwards = {}, Payment::Asked asked = {});

/// Recomputes the fighting power and saves. For goods that come without `pay`.
void settle();
/// Opens the reward popup, which closes by itself.
void showRewards(const Table<AchiveItemPro>& items);

/// The page that the player came from, by the came-from flags; empty when none is set.
std::string cameFromPage();

}  // namespace ember::Purchase
