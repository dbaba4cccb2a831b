/*
 * Fills the three parts of the wing upgrade screen with texts made from saved data and stat
 * previews. Showing a part and a successful upgrade take the same path, the part's own onEnable.
 * The wing in question is read from the screen's curWingI each time, so that index has to be right
 * before a part is refilled.
 */
#include "menus/wings/WingUpgradeViews.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "menus/upgrades/StatPreview.h"
#include "menus/upgrades/Upgrades.h"
#include "menus/wings/UpgradeNeed.h"
#include "menus/wings/WingUpgrade.h"

namespace ember {

REGISTER_COMPONENT_AS(WingUpgradeLevel, "WingUpgrade.Level")
REGISTER_COMPONENT_AS(WingUpgradeFeather, "WingUpgrade.Feather")
REGISTER_COMPONENT_AS(WingUpgradeStats, "WingUpgrade.property")

void WingUpgradeView::onCreate() {
    // Calls the virtual onEnable, so each subclass refills its own texts; wingUpgrade and its
    // upgradeNeed must already be set here.
    UiMgr::self->wingUpgrade->upgradeNeed->SuccessAction.addListener([this] { onEnable(); });
}

void WingUpgradeLevel::SetWinglevel() const {
    // Indexes both WingNames and saveNormalWings, so it must be valid in each.
    const int wingI = UiMgr::self->wingUpgrade->curWingI;
    WingName->text = WingNames[wingI];
    WingLevel->text = concat("等级：", Data::self->saveNormalWings[wingI].stageLevel);
    RolePower->text = concat("战斗力：", currentFightingPower());
}

void WingUpgradeFeather::showFeatherHad() const {
    FeatherHad->text = concat("当前拥有：", Data::self->saveOrderWingDebs[UpgradeNeed::WingStage]);
}

void WingUpgradeStats::setRoleProperty() const {
    const StatPreview::ItemRows rows{
        {curHp, nextHp}, {curAttackHurt, nextAttackHurt}, {curCritHurt, nextCritHurt}, {curDefense, nextDefense}};
    rows.show(StatPreview::wing(UiMgr::self->wingUpgrade->curWingI), StatPreview::chosenPet());
}

}  // namespace ember
