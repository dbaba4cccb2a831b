/*
 * Offers the current hero's rise to the highest level, with the hero's model and the table row of
 * the same index. Buying is handed to the upgrade screen's button control, after which the bag
 * hides; the free diamonds button leaves the bag open.
 */
#include "store/bags/SuperAwakeBuyBag.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "menus/upgrades/BtnCtl.h"
#include "menus/upgrades/RoleUpgrade.h"
#include "services/payment/PayPoint.h"
#include "store/purchase/FreeDiamonds.h"

namespace ember {

REGISTER_COMPONENT(SuperAwakeBuyBag)

void SuperAwakeBuyBag::showGood() {
    showHero({.hero = Data::self->curPlayerI});
    describe(Data::self->curPlayerI, PayPoint::maxLevel);
}

void SuperAwakeBuyBag::buyBag() {
    UiMgr::self->roleUpgrade->btnCtl->OneKeyAdvance();
    hide();
}

void SuperAwakeBuyBag::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::MaxLevelBag);
}

}  // namespace ember
