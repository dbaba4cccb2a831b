/*
 * Credits the save with what each bundle sells, leaving payment and the reward popup to the
 * callers. VIP1 and the hero bag take their goods from the table behind their pay point, while
 * VIP2 and VIP3 take their amounts from the gift panel's scene data.
 */
#include "store/offers/Bundles.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "services/payment/Goods.h"
#include "services/payment/PayPoint.h"
#include "store/offers/CascadeBags.h"
#include "store/offers/GiftPanel.h"

namespace ember {
namespace {

void grantAllOf(int payPoint) {
    Goods::grant(Goods::of(payPoint));
    Goods::grantPrivilege(payPoint);
}

// The wing is unlocked and also written to the save of `wearer`, so VIP3, which passes 1, unlocks
// hero 1 and gives that hero its wing.
void grantVipOffer(const GiftPanel::VipItemClass& offer, int wearer) {
    Data& data = *Data::self;
    data.addCoins(offer.CoinNum);
    data.addDiamonds(offer.DiamondNum);
    data.unlockHero(wearer);
    data.unlockWing(offer.WingId);
    data.savePlayers[wearer].normalWingI = offer.WingId;
    Goods::grantPrivilege(offer.SdkId);
}

}  // namespace

Table<AchiveItemPro> vip1Rewards() {
    return Goods::of(PayPoint::vip1);
}

void UiMgr::achiveGreenBag() {
    Goods::grant(GreenBag::contents());
    Data::self->isGreenBagBuyed = true;
}

void UiMgr::achiveHeroBag() {
    grantAllOf(PayPoint::heroBag);
}

void UiMgr::achiveVip1() {
    grantAllOf(PayPoint::vip1);
    Data::self->savePlayers[0].normalWingI = 0;
}

void UiMgr::achiveVip2() {
    grantVipOffer(giftPanel->vipItem[GiftPanel::vip2], 0);
}

void UiMgr::achiveVip3() {
    grantVipOffer(giftPanel->vipItem[GiftPanel::vip3], 1);
}

}  // namespace ember
