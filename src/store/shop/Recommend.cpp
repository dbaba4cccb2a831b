/*
 * Sells a wing, a hero, a pet or the bundle, and keeps the buttons in step with what is owned. A
 * press asks for confirmation with the price, then buyItem opens a bag for a special user or
 * starts a payment whose callback grants the good and refreshes the buttons. Buttons go by their
 * position and goods by `Good`; goodOfButton turns the first into the second.
 */
#include "store/shop/Recommend.h"

#include "battle/hud/GamePanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "store/purchase/BattleRefresh.h"
#include "store/purchase/BuyButtons.h"
#include "store/purchase/ChannelPrice.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"
#include "store/shop/Pack.h"
#include "store/shop/ShopPanel.h"

namespace ember {
namespace {

// A pay point without a case gives an empty name, and buyItem then logs an empty action instead of
// a bare suffix.
std::string logNameOf(int payPoint) {
    switch (payPoint) {
        case PayPoint::hero1: return "焰之赤霄";
        case PayPoint::pet4: return "碧波鲤";
        case PayPoint::wing4: return "神圣天使";
        default: return {};
    }
}

}  // namespace

REGISTER_COMPONENT_AS(Recommend, "ShopPanel.Recommend")

void Recommend::onEnable() {
    for (int index = 0; index < BuyBtn.count(); ++index) showPrice(index);
    ShowRecommend();
}

void Recommend::showPrice(int index) {
    const bool isStrict = Data::isStrictUI;
    BuyBtn[index]->findChild("buyImg")->setActive(isStrict);
    for (const char* part : {"Text1", "Text2"}) {
        if (isStrict) BuyBtn[index]->findChild(part)->show();
        ReceiveBtn[index]->findChild(part)->setActive(!isStrict);
    }
    // The price goes on the button that carries the texts in this mode: the buy button when
    // strict, the receive button otherwise.
    const Ref<Object> button = isStrict ? BuyBtn[index] : ReceiveBtn[index];
    button->findChild("Text2")->get<Text>()->text = concat(priceOf(goodOfButton(index)));
}

int Recommend::priceOf(int i) const {
    return ChannelPrice{RecommendPrice[i].sdkId}.orUsual(RecommendPrice[i].costCnt);
}

void Recommend::ShowRecommend() {
    // The order must follow `Good` (wing 0, hero 1, pet 2), as goodOfButton's result is the index.
    // Button 3 gives min(3, 2) = 2, so it shares the pet's state with button 2.
    const std::array isOwned{goods().ownsWing(), goods().ownsHero(), goods().ownsPet()};
    for (int index = 0; index < BuyBtn.count(); ++index) RecommendBuy(index, isOwned[goodOfButton(index)]);
}

void Recommend::RecommendBuy(int index, bool isOwned) {
    BuyButtons{BuyBtn[index], ReceiveBtn[index]}.showUnlessOwned(isOwned, Buied[index]);
}

void Recommend::SetBuyRecommendGoodsItem(int i) {
    Purchase::confirm(concat("确认花费", priceOf(i), "元购买", RecommendPrice[i].Name, "?"), [this, i] { buyItem(i); });
    UiSound::button(1);
}

void Recommend::buyItem(int i) {
    const int payPoint = RecommendPrice[i].sdkId;
    const std::string name = logNameOf(payPoint);
    const std::string action = name.empty() ? "" : name + "购买";
    logPageStep(UiMgr::self->isFromShop ? "商城界面" : "赤霄礼包界面", action);
    // openBagFor returns false for the bundle, so even a special user goes on to the payment
    // there.
    if (Purchase::isSpecialUser() && openBagFor(i)) return;
    Purchase::pay(payPoint, [=, this] {
        logPageStep(Purchase::cameFromPage(), action, name);
        payBuyRecommend(i);
    });
}

bool Recommend::openBagFor(int i) const {
    if (i == wing) goods().openWingBag();
    if (i == hero) goods().openHeroBag(RecommendPrice[hero].sdkId);
    if (i == pet) goods().openPetBag();
    return i != bundle;
}

// Ownership is checked again here, so a callback for a good that is already owned changes nothing
// and just refreshes the buttons. The bundle skips this check and leaves the grant to the pack.
void Recommend::payBuyRecommend(int i) {
    Data& data = *Data::self;
    const HeroSet set = goods();
    if (i == bundle) {
        UiMgr::self->shopPanel->pack->PayBuyPack();
    } else if (i == pet && !set.ownsPet()) {
        data.unlockPet(set.pet);
        // A pet joins the running fight only if none is chosen yet; an index of 0 or more stays as
        // it is.
        if (UiMgr::self->gamePanel->isShown() && data.savePetI < 0) BattleRefresh::bringPet(set.pet);
        MenuRefresh::choosePet(set.pet);
        Purchase::showRewards({set.petReward()});
    } else if (i == hero && !set.ownsHero()) {
        data.unlockHero(set.hero);
        MenuRefresh::turnToHeroUnlessTeaching(set.hero);
        Purchase::showRewards({set.heroReward()});
    } else if (i == wing && !set.ownsWing()) {
        data.unlockWing(set.wing);
        MenuRefresh::selectWing(set.wing);
        Purchase::showRewards({set.wingReward()});
    }
    ShowRecommend();
}

}  // namespace ember
