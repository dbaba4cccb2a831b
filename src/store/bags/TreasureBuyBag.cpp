/*
 * Offers one currency pack and hands the purchase to the shop's `CoinDiamond`. The texts are
 * filled in before `show`, since this bag has no `showGood` of its own.
 */
#include "store/bags/TreasureBuyBag.h"

#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "store/shop/CoinDiamond.h"
#include "store/shop/ShopPanel.h"

namespace ember {

REGISTER_COMPONENT(TreasureBuyBag)

void TreasureBuyBag::showTreasureBag(int index) {
    describe(index, UiMgr::self->shopPanel->coinDiamond->CoinDiamondItems[index].sdkId);
    // Holds the pack's index, not a number of packs, for `buyWingBag` to use.
    buyCount_ = index;
    show();
}

void TreasureBuyBag::buyWingBag() {
    UiSound::confirm();
    UiMgr::self->shopPanel->coinDiamond->CoinDiamondBuy(buyCount_);
    hide();
}

}  // namespace ember
