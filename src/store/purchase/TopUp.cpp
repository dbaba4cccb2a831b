/*
 * Chooses the pack for a missing currency, then sends the player to the treasure bag, the second
 * confirmation or straight to the payment.
 */
#include "store/purchase/TopUp.h"

#include "core/ui/UiMgr.h"
#include "services/payment/PayPoint.h"
#include "store/bags/TreasureBuyBag.h"
#include "store/purchase/Purchase.h"
#include "store/purchase/SecondSure.h"
#include "store/shop/CoinDiamond.h"
#include "store/shop/ShopPanel.h"

namespace ember {

void TopUp::offer() const {
    const UiMgr& ui = *UiMgr::self;
    const Ref<CoinDiamond> packs = ui.shopPanel->coinDiamond;
    // Coins get the large pack whatever the cost; only diamonds are chosen by `cost`.
    const int payPoint = currency == Currency::Coins ? PayPoint::largeCoinPack : packs->GetPayDiamondIndex(cost);
    const bool confirms = alwaysConfirms || ui.isShowSecond;

    // With `InPlaceOfConfirmation`, a special user also pays directly where no confirmation is
    // due.
    const bool usesBag = bag == Bag::ForSpecialUsers || (bag == Bag::InPlaceOfConfirmation && confirms);
    if (usesBag && ui.isSpecialUser) return ui.treasureBuyBag->showTreasureBag(packs->entryOf(payPoint));

    // Copies the whole object, since `offer` may be called on a temporary that is gone when the
    // player answers.
    const Action buy = [topUp = *this, packs, payPoint] {
        if (topUp.onPaying) topUp.onPaying();
        const Action credit = [=] {
            if (topUp.onPaid) topUp.onPaid();
            packs->CoinDiamondBuyBack(payPoint);
        };
        // `retry` goes in as the follow-up, so it runs after the credited pack has been saved.
        Purchase::pay(payPoint, credit, topUp.retry);
    };
    if (!confirms) return buy();
    ui.secondSurePanel->show();
    ui.secondSurePanel->setProperty(currency == Currency::Coins ? secondSureType::Gold : secondSureType::Diamond,
                                    packs->GetPriceOfGoods(payPoint), buy);
}

}  // namespace ember
