/*
 * Sells the pet, hero-1 and hero-2 packs. Each `onOpen` goes through `openAs` for the layout,
 * price, pause, page and back key, and each purchase does its work in the payment callback. The
 * pet pack grants its goods directly, the hero-1 pack hands over to the shop's pack, and the
 * hero-2 pack works through `hero2Set`.
 */
#include "store/offers/PackPanels.h"

#include "battle/hud/GamePanel.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/logs/Logment.h"
#include "services/payment/Goods.h"
#include "services/payment/PayPoint.h"
#include "store/purchase/BattleRefresh.h"
#include "store/purchase/ChannelPrice.h"
#include "store/purchase/FreeDiamonds.h"
#include "store/purchase/HeroSet.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"
#include "store/shop/Pack.h"
#include "store/shop/ShopPanel.h"

namespace ember {

REGISTER_COMPONENT(PetPackPanel)
REGISTER_COMPONENT(Player1PackPanel)
REGISTER_COMPONENT(Player2PackPanel)

void PackPanel::openAs(LogUiPos page, bool isSpecialUser, int payPoint, const Ref<Text>& priceText) {
    showLayout(isSpecialUser);
    ChannelPrice{payPoint}.writeTo(priceText);
    holdPause();
    holdPage(page);
    holdBackKey([this] { hide(); });
}

void PackPanel::onClose() {
    UiMgr::self->isFromWinPanel = false;
}

void PetPackPanel::onOpen() {
    openAs(LogUiPos::PetPack, Purchase::refreshSpecialUser(), PetBagId, petPackRMBText);
}

void PetPackPanel::BuyPetBag() {
    logPageStep("宠物礼包界面", "立即购买");
    Purchase::pay(PetBagId, [this] {
        logPageStep("宠物界面", "立即购买");
        // One list serves the grant, the popup and the choice below, so they cannot disagree.
        const Goods::Items pets = Goods::of(PetBagId);
        Goods::grant(pets);
        hide();
        Purchase::showRewards(pets);
        UiSound::upgrade();
        // The pet screen turns to the last pet listed, so the pay point must list at least one.
        MenuRefresh::choosePetOnPetScreen(pets.back().id);
    });
}

void PetPackPanel::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::PetPack);
}

void Player1PackPanel::onStart() {
    closeBtn->onClick.addListener([this] { SetClose(); });
    showHeroModel(RolePos, {.hero = 1, .weapon = HeroLook::bestWeapon, .wing = 2});
}

void Player1PackPanel::onOpen() {
    openAs(LogUiPos::Player1Pack, Purchase::isSpecialUser(), FlameBagId, rmbText);
    UiMgr::self->teachPanel->stepAside();
}

void Player1PackPanel::onClose() {
    // This override replaces the base version, so without the call `isFromWinPanel` would stay set
    // after this pack closes.
    PackPanel::onClose();
    UiMgr::self->teachPanel->stepBack();
}

void Player1PackPanel::BuyFlameBag() {
    logPageStep("赤霄礼包界面", "立即购买");
    Purchase::pay(FlameBagId, [this] {
        Pack::logSuccess("");
        hide();
        // The pack's remaining work is done by the shop's own pack object, after this panel has
        // hidden.
        UiMgr::self->shopPanel->pack->PayBuyPack();
    });
}

void Player2PackPanel::onStart() {
    // All three buttons lead to `SetBuy`, so buying works whichever of them the layout shows. Each
    // must carry a `Button`.
    for (const Ref<Object>& button : {buyBtn, buyUUCBtn, receiveBtn}) {
        button->get<Button>()->onClick.addListener([this] { SetBuy(); });
    }
    closeBtn->onClick.addListener([this] { SetClose(); });
    showHeroModel(playerModelPointTF, {.hero = hero2Set.hero, .weapon = HeroLook::bestWeapon, .wing = hero2Set.wing});
}

void Player2PackPanel::onOpen() {
    openAs(LogUiPos::Player2Pack, UiMgr::self->isSpecialUser, PayPoint::hero2Bundle, rmbText);
}

void Player2PackPanel::SetBuy() {
    // A player who owns the whole set gets no log entry and no payment.
    if (hero2Set.ownsAll()) return;
    logPageStep("玄霆礼包页面", "玄霆礼包购买");
    Purchase::pay(PayPoint::hero2Bundle, [this] {
        Data& data = *Data::self;
        logPageStep(data.curChapterMode == ChapterMode::AttackEndless ? "无尽模式运行界面" : "", "玄霆礼包");
        hero2Set.unlockAll();
        // Takes the cascade's hero bag, which also sells hero 2, out of the offers.
        data.isHeroBagBuyed = true;
        Purchase::showRewards({hero2Set.petReward(), hero2Set.wingReward(), hero2Set.heroReward()});
        // The battle's own button for this bundle has nothing left to sell.
        UiMgr::self->gamePanel->buyPlayer2Btn->hide();
        BattleRefresh::swapEndlessHero(hero2Set.hero);
        hide();
    });
}

}  // namespace ember
