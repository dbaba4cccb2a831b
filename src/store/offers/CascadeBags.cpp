/*
 * Sells the three bags of the offer cascade and links them together. A buy handler passes its pay
 * point and grant to `sell`, and the bought flag that `sell` sets keeps `offerBag` from choosing
 * that bag again. Closing the green or the sale bag hands on to the later bags, while a finished
 * purchase only hides the bag.
 */
#include "store/offers/CascadeBags.h"

#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "services/payment/Goods.h"
#include "store/offers/Bundles.h"
#include "store/offers/OfferCascade.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"

namespace ember {

REGISTER_COMPONENT(GreenBag)
REGISTER_COMPONENT(SaleBag)
REGISTER_COMPONENT(HeroBag)

void CascadeBag::onCreate() {
    showHeroModel(RolePos, {.hero = kind() == OfferBag::Green ? 0 : 2, .wing = 0});
}

void CascadeBag::onOpen() {
    showLayout(Purchase::isSpecialUser());
    holdBackKey([this] { close(); });
}

void CascadeBag::close() {
    hide();
    // The search starts at the sale bag. If that one is already bought, the hero bag gets the
    // draw, but a draw lost for an eligible sale bag ends the search.
    if (kind() == OfferBag::Green) offerBag(OfferScreen::Role, OfferBag::Sale);
    if (kind() == OfferBag::Sale) offerBag(OfferScreen::Role, OfferBag::Hero);
}

void CascadeBag::sell(int payPoint, int playerI, std::function<Table<AchiveItemPro>()> grant) {
    // `isBought()` returns a reference into the save, so this writes the flag there.
    isBought() = true;
    UiSound::confirm();
    Purchase::pay(payPoint, [this, playerI, grant = std::move(grant)] {
        // The goods are granted before hero selection turns, so what was bought is in the save by
        // then.
        const Table<AchiveItemPro> rewards = grant();
        MenuRefresh::turnToHero(playerI);
        Purchase::showRewards(rewards);
        hide();
    });
}

Table<AchiveItemPro> GreenBag::contents() {
    return {{achieveType::Diamond, 10}, {achieveType::Coin, 2000}};
}

bool& GreenBag::isBought() const {
    return Data::self->isGreenBagBuyed;
}

void GreenBag::buyGreenBag() {
    sell(GreenBagId, 0, [] {
        UiMgr::self->achiveGreenBag();
        return contents();
    });
}

bool& SaleBag::isBought() const {
    return Data::self->isSaleBagBuyed;
}

void SaleBag::buySaleBag() {
    sell(OneVipId, 0, [] {
        UiMgr::self->achiveVip1();
        MenuRefresh::oneVipEntry();
        return vip1Rewards();
    });
}

bool& HeroBag::isBought() const {
    return Data::self->isHeroBagBuyed;
}

void HeroBag::buyHeroBag() {
    sell(HeroBagId, 2, [this] {
        UiMgr::self->achiveHeroBag();
        return Goods::of(HeroBagId);
    });
}

}  // namespace ember
