#include "store/gifts/DeadGiftBoxUI.h"

#include "battle/hero/Player.h"
#include "battle/results/DeadPanel.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "services/payment/Payment.h"
#include "store/gifts/DeadGiftBoxDataManager.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"

namespace ember {
namespace {

constexpr int tapsToFill = 20;
/// The buy button comes where the player has been tapping the heart, so it sleeps a while first.
constexpr double buyWakesAfter = 0.5;
/// What it sells, as its buy button says: not the pay point's other goods.
constexpr const char* reviveName = "复活";

Ref<DeadPanel> deadPanel() {
    return UiMgr::self->DeadPanelTF->get<DeadPanel>();
}

}  // namespace

REGISTER_COMPONENT(DeadGiftBoxUI)

void DeadGiftBoxUI::onEnable() {
    count_ = 0;
    purchase_ = 0;
    remainingTime_ = totalTime;
    redHreat->fillAmount = 0;
    showTime();
    ClickButton->show();
    BuyButton->hide();
    buyWakesAt_ = 0;
    buyButton()->interactable = true;
}

void DeadGiftBoxUI::onFrame() {
    if (Player::isRunWon()) return ReviveFail();
    if (TimeMgr::unscaledTime() >= buyWakesAt_) buyButton()->interactable = true;
    // The battle stands still under the box, and the clock runs on.
    remainingTime_ = std::max(remainingTime_ - TimeMgr::unscaledDeltaTime(), 0.0);
    showTime();
    if (remainingTime_ <= 0) ReviveFail();
}

void DeadGiftBoxUI::showTime() const {
    const int seconds = static_cast<int>(remainingTime_);
    progressLine->fillAmount = static_cast<float>(remainingTime_ / totalTime);
    timesNumImage[0]->sprite = timesNumSprite[seconds / 10];
    timesNumImage[1]->sprite = timesNumSprite[seconds % 10];
}

void DeadGiftBoxUI::BtnClick() {
    redHreat->fillAmount = static_cast<float>(++count_) / tapsToFill;
    if (count_ >= tapsToFill) return ReviveSuccess();
    if (count_ < DeadGiftBoxDataManager::clickTimes) return;
    ClickButton->hide();
    BuyButton->show();
    buyButton()->interactable = false;
    buyWakesAt_ = TimeMgr::unscaledTime() + buyWakesAfter;
}

Ref<Control> DeadGiftBoxUI::buyButton() const {
    return BuyButton->get<Control>();
}

void DeadGiftBoxUI::BtnBuyGift() {
    UiSound::confirm();
    // While another payment waits, the bridge turns this one away, as it does every request.
    const Action onPaid = [this] {
        Logment::self->setCharge(ChargeLog(PayPoint::lowPriceGift));
        ReviveSuccess();
    };
    // Neither the countdown nor the exit waits for the answer: the death screen does, and a success revives from there.
    purchase_ = Payment::self->SetBuy(PayPoint::lowPriceGift, onPaid, [this] { ReviveFail(); },
                                      {.good = reviveName, .asker = this, .isReviveWanted = Player::self->liesDead()});
}

void DeadGiftBoxUI::BtnExit() {
    ReviveFail();
}

void DeadGiftBoxUI::ReviveSuccess() {
    hide();
    // A success may come after the box has given way to the death screen.
    if (const Ref<DeadPanel> deathScreen = deadPanel(); deathScreen->isShown()) deathScreen->returnToBattle();
    Player::self->SetRevive();
    Data::self->isGiftAlreadyBuy = true;
    MenuRefresh::turnToHeroUnlessTeaching(0);
    Purchase::settle();
}

void DeadGiftBoxUI::ReviveFail() {
    if (!isShown()) return;  // a victory has closed it meanwhile
    hide();
    // The pet may have brought the last enemy down while the box was up: that run is won, not lost.
    if (Player::isRunWon()) return;
    const Ref<DeadPanel> deathScreen = deadPanel();
    deathScreen->show();
    if (Payment::self->holds(purchase_)) deathScreen->awaitRevive(purchase_);
}

}  // namespace ember
