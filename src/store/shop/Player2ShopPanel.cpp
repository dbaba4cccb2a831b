/*
 * Sells hero 2 with its wing and pet, together or one by one. Opening fetches the special-user
 * answer, draws the buttons by ownership and then corrects the prices for the channel. Each buy
 * handler returns early for what is already owned; otherwise it hands its pay point, log name and
 * grant to `sell`, which logs the step and opens an offer bag or starts the payment.
 */
#include "store/shop/Player2ShopPanel.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "store/purchase/BuyButtons.h"
#include "store/purchase/ChannelPrice.h"
#include "store/purchase/HeroSet.h"
#include "store/purchase/LogName.h"
#include "store/purchase/Purchase.h"

namespace ember {

REGISTER_COMPONENT(Player2ShopPanel)

void Player2ShopPanel::onCreate() {
    // Takes a list because the buy-style and receive-style buttons of a good differ in looks alone
    // and lead to the same sale.
    const auto wire = [this](std::initializer_list<Ref<Button>> buttons, void (Player2ShopPanel::*handler)()) {
        for (const Ref<Button>& button : buttons) button->onClick.addListener([this, handler] { (this->*handler)(); });
    };
    wire({packBtn}, &Player2ShopPanel::SetBuyPack);
    wire({buyPlayerBtn, receivePlayerBtn}, &Player2ShopPanel::SetBuyPlayer);
    wire({buyWingBtn, receiveWingBtn}, &Player2ShopPanel::SetBuyWing);
    wire({buyPetBtn, receivePetBtn}, &Player2ShopPanel::SetBuyPet);
    wire({closeBtn}, &Player2ShopPanel::SetClose);
}

void Player2ShopPanel::onOpen() {
    // Has to precede `SetRefreshUI`, which reads the stored answer for the bundle's buttons.
    Purchase::refreshSpecialUser();
    SetRefreshUI();
    strictUILimit();
    Data::self->SetPlaySpeakAC(playerAC);
    holdPage(LogUiPos::Player2Shop);
    holdBackKey([this] { SetClose(); });
    UiMgr::self->teachPanel->stepAside();
}

void Player2ShopPanel::onClose() {
    // Undoes the `stepAside` of `onOpen`; the two must stay paired.
    UiMgr::self->teachPanel->stepBack();
}

void Player2ShopPanel::onStart() {
    showHeroModel(playerModelPointTF, {.hero = hero2Set.hero, .weapon = HeroLook::bestWeapon, .wing = hero2Set.wing});
}

void Player2ShopPanel::strictUILimit() {
    NonStrictUI->show();
    constexpr ChannelPrice packPrice{PayPoint::hero2Bundle}, heroPrice{PayPoint::hero2};
    packPrice.writeTo(playerPackRMBText);
    // This text holds the whole phrase, so the suffix is written with the number: a price of 12
    // reads "12元购买".
    packPrice.writeTo(playerPackRMBText1, "元购买");
    heroPrice.writeTo(playerRMBText);
    heroPrice.writeTo(player2PriceOnlyText);
    for (const Ref<Text>& text : {wingPriceOnlyText, player2PriceOnlyText, pet4PriceOnlyText, wingPriceOnlyYuanText,
                                  player2PriceOnlyYuanText, pet4PriceOnlyYuanText}) {
        text->show();
    }
}

void Player2ShopPanel::SetRefreshUI() {
    const bool ownsAll = hero2Set.ownsAll();
    BuyButtons{buyBtn, receiveBtn, buyUUCBtn}.showUnlessOwned(ownsAll, buyedPackObj, UiMgr::self->isSpecialUser);
    // Depends on the line above having switched `receiveBtn`: while the bundle is not fully owned,
    // an inactive receive button means the buy style, on the UUC channel as well.
    buyPackObj->setActive(!ownsAll && !receiveBtn->isActive());
    playerPackRMBText1->object().setActive(!ownsAll);

    // The single goods leave out the special-user flag, so outside the strict display a special
    // user sees their receive style. Only the bundle tells users apart.
    BuyButtons{buyPlayerBtn->object(), receivePlayerBtn->object()}.showUnlessOwned(hero2Set.ownsHero(), buyedPlayerObj);
    BuyButtons{buyWingBtn->object(), receiveWingBtn->object()}.showUnlessOwned(hero2Set.ownsWing(), buyedWingObj);
    BuyButtons{buyPetBtn->object(), receivePetBtn->object()}.showUnlessOwned(hero2Set.ownsPet(), buyedPetObj);
}

void Player2ShopPanel::SetBuyPack() {
    // Owning one or two of the goods does not stop the bundle; only all three do.
    if (hero2Set.ownsAll()) return;
    // The empty action means that the bundle has no offer bag, so a special user pays for it
    // directly too.
    sell(PayPoint::hero2Bundle, "玄霆礼包", {}, [] {
        hero2Set.unlockAll();
        Purchase::showRewards({hero2Set.petReward(), hero2Set.wingReward(), hero2Set.heroReward()});
    });
}

void Player2ShopPanel::SetBuyPlayer() {
    if (hero2Set.ownsHero()) return;
    sell(
        PayPoint::hero2, LogName::hero(hero2Set.hero), [] { hero2Set.openHeroBag(PayPoint::hero2); },
        [] {
            Data::self->unlockHero(hero2Set.hero);
            Purchase::showRewards({hero2Set.heroReward()});
        });
}

void Player2ShopPanel::SetBuyWing() {
    if (hero2Set.ownsWing()) return;
    sell(
        PayPoint::wing3, LogName::wing(hero2Set.wing), [] { hero2Set.openWingBag(); },
        [] {
            Data::self->unlockWing(hero2Set.wing);
            Purchase::showRewards({hero2Set.wingReward()});
        });
}

void Player2ShopPanel::SetBuyPet() {
    if (hero2Set.ownsPet()) return;
    sell(
        PayPoint::pet3, LogName::pet(hero2Set.pet), [] { hero2Set.openPetBag(); },
        [] {
            Data::self->unlockPet(hero2Set.pet);
            Purchase::showRewards({hero2Set.petReward()});
        });
}

// The one path of all four sales. `openBag` replaces the payment for a special user, if it is set,
// and `grant` runs only after a success.
void Player2ShopPanel::sell(int payPoint, const std::string& name, const Action& openBag, Action grant) {
    // May capture by reference, as it runs only inside this call. The payment callback can run
    // later and therefore owns its name and grant.
    const auto logBuyStep = [&] { logPageStep("玄霆礼包界面", name + "购买"); };
    const bool logsLast = payPoint == PayPoint::pet3;  // the order in which the log server gets them
    if (!logsLast) logBuyStep();
    // Asks the SDK again instead of using the answer stored at opening, so the route follows the
    // state at the click.
    if (openBag && Purchase::isSpecialUser()) {
        openBag();
    } else {
        Purchase::pay(payPoint, [name, grant = std::move(grant)] {
            // The flag is read when the success arrives, not at the click, and every origin but
            // hero selection is logged as the endless mode.
            logPageStep(UiMgr::self->isFromSelectRole ? "选人界面" : "无尽模式", name);
            grant();
        });
    }
    // For the pet the step is logged once the bag or `pay` call has returned, which does not mean
    // that it was paid.
    if (logsLast) logBuyStep();
}

}  // namespace ember
