/*
 * Sells the wing that a hero is wearing. `open` notes the hero and the wing, `showGood` displays
 * both, and `OneVipId` gives the pay point for the price and for the purchase. A paid wing arrives
 * through `oneVipCallBack`, while `close` is the way out without buying.
 */
#include "store/bags/WingBuyBag.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "menus/chapters/Capter.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/wings/WingUpPanel.h"
#include "services/payment/PayPoint.h"
#include "store/offers/Bundles.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"

namespace ember {

REGISTER_COMPONENT(WingBuyBag)

void WingBuyBag::open(int playerI) {
    playerI_ = playerI;
    // Read before `show`, and used as an index into the tables and `OneVipId`, so the hero must be
    // wearing a wing, not -1.
    wingI_ = Data::self->savePlayers[playerI].normalWingI;
    show();
}

void WingBuyBag::showGood() {
    showHero({.hero = playerI_, .wing = wingI_});
    describe(wingI_, OneVipId[wingI_]);
}

void WingBuyBag::buyWingBag() {
    UiSound::confirm();
    Purchase::pay(OneVipId[wingI_], [this, wingI = wingI_] { oneVipCallBack(wingI); });
}

void WingBuyBag::oneVipCallBack(int wingI) {
    // Uses `hide` rather than `close`, which on the way to the chapter map would take the wing
    // off.
    hide();
    if (OneVipId[wingI] == PayPoint::vip1) {
        UiMgr::self->achiveVip1();
        MenuRefresh::selectWing(wingI);
        Purchase::showRewards(vip1Rewards());
    } else if (Data::self->saveNormalWings[wingI].stageLevel <= 0) {
        Data::self->unlockWing(wingI);
        MenuRefresh::selectWing(wingI);
        Purchase::showRewards({{achieveType::Wing, 1, wingI}});
    }
}

void WingBuyBag::close() {
    hide();
    UiMgr& ui = *UiMgr::self;
    if (!ui.isNextWing) return;
    ui.isFromStrong = false;
    Data::self->savePlayers[playerI_].normalWingI = -1;
    ui.wingUpPanel->hide();
    ui.capterPanel->capter->goSelectChapter();
}

}  // namespace ember
