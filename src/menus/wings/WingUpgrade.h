#pragma once

#include "core/ui/Panel.h"

namespace ember {

class UpgradeNeed;
class WingUpgradeFeather;
class WingUpgradeLevel;
class WingUpgradeStats;

/// The wing upgrade screen, for the wing that the hero wears or else a random one.
class WingUpgrade : public Panel {
public:
    Ref<Object> RolePos;
    Ref<WingUpgradeLevel> level;
    Ref<UpgradeNeed> upgradeNeed;
    Ref<WingUpgradeStats> proper;
    Ref<WingUpgradeFeather> feather;
    SCENE_FIELDS(RolePos, level, upgradeNeed, proper, feather)

    int curPlayerI = 0;
    int curWingI = 0;
    Ref<Object> roleTF;

    void OpenPanel();
    void close();
    SCENE_HANDLERS(close)

    /// Makes it the wing that the screen is about.
    void showWing(int wingI);

private:
    void onOpen() override;
    void onClose() override;
    void setViewsActive(bool isActive) const;
};

}  // namespace ember
