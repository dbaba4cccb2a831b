/*
 * Shows a gift box page by page and pays out what each page holds. `Show` opens the panel and
 * fills in the page, and `OnClickBuy` then either grants the free gift at once or starts a
 * purchase. Both ways meet in `give`; after a free page that is not the last, the box opens again
 * with the second one. `page_` tells the button and the back key which page is up.
 */
#include "store/gifts/DoubleGiftBoxUI.h"

#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "services/payment/Goods.h"
#include "services/payment/PayPoint.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"

namespace ember {
namespace {

/// What the paid page sells, as its title says.
constexpr const char* paidPageName = "超值加赠";

}  // namespace

REGISTER_COMPONENT(DoubleGiftBoxUI)

void DoubleGiftBoxUI::Show(Page page) {
    UiMgr::self->doubleGiftBoxUI->show();
    UiMgr::self->doubleGiftBoxUI->ShowPage(page);
}

// The key is held on the free page too, where a press does nothing, so it does not reach the
// screen behind.
void DoubleGiftBoxUI::onOpen() {
    // It stands in front of the screen that asked for it and of the bags that screen opens, so the key is its own.
    holdBackKey([this] {
        if (!page_.isFree) OnClose();
    });
}

void DoubleGiftBoxUI::ShowPage(Page page) {
    page_ = page;
    for (const Ref<Object>& part : {rlFreeReward, chargeTitle}) part->setActive(page.isFree);
    for (const Ref<Object>& part : {rlGiftReward, freeTitle, btnClose}) part->setActive(!page.isFree);

    const Gift gift = page.isFree ? freeGift : paidGift;
    dimondPrice->text = concat("钻石×", gift.diamonds);
    coinPrice->text = concat("金币×", gift.coins);
    labBtn->text = page.isFree ? "点击领取" : "立即购买";
}

void DoubleGiftBoxUI::OnClickBuy() {
    UiSound::confirm();
    if (page_.isFree) return freeDoubleGiftCallBack();
    // The gift is granted only here, after payment, and the box then hides; until then the page
    // stays open unless the player closes it.
    const auto onPaid = [this] {
        give(paidGift);
        OnBuyGiftResult(true);
    };
    Purchase::pay(PayPoint::lowPriceGift, onPaid, {}, {.good = paidPageName, .asker = this});
}

void DoubleGiftBoxUI::freeDoubleGiftCallBack() {
    give(freeGift);
    hide();
    Purchase::settle();
    // The new page is marked as the last, so the chain ends after two. With `isNextGift` set,
    // `isFree` becomes false and the second page is the paid one.
    if (!page_.isLast) Show({.isFree = !page_.isNextGift, .isLast = true});
}

// One list serves both the grant and the reward display, so the player sees just what was given: 3
// diamonds and 200 coins for the free gift, 10 and 2000 for the paid one.
void DoubleGiftBoxUI::give(Gift gift) {
    const Goods::Items items{{achieveType::Diamond, gift.diamonds}, {achieveType::Coin, gift.coins}};
    Goods::grant(items);
    MenuRefresh::turnToHeroUnlessTeaching(0);
    Purchase::showRewards(items);
}

}  // namespace ember
