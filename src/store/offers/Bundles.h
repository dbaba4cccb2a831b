#pragma once

#include "core/ui/AchievePanel.h"

namespace ember {

// The offer grants themselves are operations of `UiMgr`, in Bundles.cpp.

/// What the reward popup lists for the VIP1 bundle, on each screen that sells it.
Table<AchiveItemPro> vip1Rewards();

}  // namespace ember
