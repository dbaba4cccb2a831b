/*
 * Opens the wing upgrade screen for one hero and one wing, and switches its four views on and off
 * with it. The views take their subject from curWingI, so that is settled before they are
 * activated.
 */
#include "menus/wings/WingUpgrade.h"

#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "menus/wings/UpgradeNeed.h"
#include "menus/wings/WingRules.h"
#include "menus/wings/WingUpgradeViews.h"
#include "services/logs/Logment.h"

namespace ember {

REGISTER_COMPONENT_AS(WingUpgrade, "WingUpgrade.WingUpgrade")

void WingUpgrade::OpenPanel() {
    if (!UiMgr::self->isFromChapterSelect) {
        logPageStep("翅膀选择界面", "翅膀升级", concat(Data::self->savePlayers[curPlayerI].normalWingI));
    }
    show();
}

void WingUpgrade::close() {
    setViewsActive(false);
    hide();
}

void WingUpgrade::showWing(int wingI) {
    curWingI = wingI;
    roleTF = showHeroModel(RolePos, {curPlayerI, Data::self->savePlayers[curPlayerI].weaponI, wingI}, roleTF);
}

void WingUpgrade::onOpen() {
    // Set first, because showWing() uses this index to find the hero's weapon.
    curPlayerI = Data::self->curPlayerI;
    // A hero with no wing, index -1, is shown a random one, so curWingI can differ from the worn
    // wing.
    showWing(wornWingI() >= 0 ? wornWingI() : randomShowpieceWing());
    // Activation comes after showWing(): UpgradeNeed refreshes when enabled and reads curWingI at
    // once.
    setViewsActive(true);
    holdBackKey([this] { close(); });
}

void WingUpgrade::onClose() {
    UiMgr::self->isFromStrong = false;
}

void WingUpgrade::setViewsActive(bool isActive) const {
    for (Object* view : {&level->object(), &upgradeNeed->object(), &proper->object(), &feather->object()}) {
        view->setActive(isActive);
    }
}

}  // namespace ember
