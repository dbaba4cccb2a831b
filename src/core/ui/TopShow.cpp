/*
 * Keeps the currency texts in step with Data by comparing balances each frame, and opens the shop.
 */
#include "core/ui/TopShow.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "store/shop/ShopPanel.h"

namespace ember {
namespace {

void showIfChanged(const Ref<Text>& label, int& shown, int balance) {
    // The text is rebuilt only on a change, and a missing label is skipped. The remembered value
    // starts at 0, so a zero balance leaves the laid-out "0" alone.
    if (label && std::exchange(shown, balance) != balance) label->text = concat(balance);
}

}  // namespace

REGISTER_COMPONENT(TopShow)

void TopShow::refresh() {
    const Data& data = *Data::self;
    showIfChanged(CoinText, coinShow_, data.saveCoin);
    showIfChanged(DiamondText, diamondShow_, data.saveDiamond);
    showIfChanged(FeatherText, featherShow_, data.saveOrderWingDebs[0]);
    showIfChanged(FoodText, foodShow_, data.savePetFood);
}

void TopShow::goShop() {
    UiMgr::self->isFromStrong = false;
    UiMgr::self->isFromShop = true;
    UiMgr::self->shopPanel->ShowShop();
    UiSound::click();
}

}  // namespace ember
