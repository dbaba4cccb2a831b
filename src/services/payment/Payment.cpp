#include "services/payment/Payment.h"

#include "core/state/Data.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemTime.h"
#include "engine/scene/Registry.h"
#include "services/SdkClasses.h"
#include "services/payment/PayPoint.h"
#include "services/payment/PaymentSDK.h"
#include "services/payment/PaymentWait.h"
#include "services/payment/ReadData.h"

namespace ember {
namespace {

std::string askForText(std::string_view method) {
    const AndroidClass sdk(SdkClasses::payment);
    return sdk ? sdk.call(method).asString() : std::string();
}

}  // namespace

REGISTER_COMPONENT(Payment)

void Payment::onCreate() {
    self = this;
    object().keepAcrossLevels();
    PaymentSDK::getInstance().initPaymentSDK();
}

void Payment::onStart() {
    // The SDK expects the question; the player's own music setting decides.
    PaymentSDK::getInstance().isMusic();
}

void Payment::SetBuy(int payPoint, Action succeedAction, While isWanted) {
    Data::self->isGiftAlreadyBuy = true;
    if (dropsRequest()) return;
    if (Platform::isAndroid()) return charge(payPoint, std::move(succeedAction), {}, std::move(isWanted));

    payPointI = payPoint;
    succeedAction();
    countPurchase(payPoint);
}

void Payment::SetBuy(int payPoint, Action succeedAction, Action loseAction, While isWanted) {
    if (dropsRequest()) return;
    if (Platform::isAndroid()) {
        return charge(payPoint, std::move(succeedAction), std::move(loseAction), std::move(isWanted));
    }
    succeedAction();
}

bool Payment::hasWaitedTooLong() const {
    return isPaying && Clock::unscaledTime() - askedAt >= PaymentWait::patienceSeconds;
}

bool Payment::dropsRequest() const {
    if (isPaying) PaymentWait::tellStillWaiting();
    return isPaying;
}

void Payment::charge(int payPoint, Action succeedAction, Action loseAction, While isWanted) {
    payPointI = payPoint;
    askedAt = Clock::unscaledTime();
    paySucceedAction = std::move(succeedAction);
    payLoseAction = std::move(loseAction);
    isWanted_ = std::move(isWanted);
    isPaying = isUndelivered_ = true;
    const bool isAsked = PaymentSDK::getInstance().doCharge(payPoint);
    if (isAsked) return;
    handleResult(PaymentResultCode::CHARGE_FAILED);
    // The store never heard of it, so no later answer is this request's.
    isUndelivered_ = false;
    paySucceedAction = {};
}

void Payment::handleResult(const std::string& result) {
    if (!isUndelivered_) return;
    // Also for a late answer: a request made from inside an action is dropped.
    isPaying = true;
    const Action loseAction = std::exchange(payLoseAction, {});
    if (result == PaymentResultCode::CHARGE_SUCCESS) {
        guarded("Payment::handleResult", [this] { deliver(); });
    } else if (loseAction) {
        guarded("Payment::handleResult", loseAction);
    }
    isPaying = false;
    PaymentWait::answered();
}

void Payment::deliver() {
    isUndelivered_ = false;
    const Action succeedAction = std::exchange(paySucceedAction, {});
    if (isWanted_.holds && !isWanted_.holds()) return;
    recordSpend();
    succeedAction();
    countPurchase(payPointI);
}

void Payment::recordSpend() const {
    Data& data = *Data::self;
    const int today = SystemTime::now().dayOfYear();
    if (std::exchange(data.saveLastPayDayOfYear, today) != today) data.saveDayPayRmbNum = 0;

    const int wholeYuan = toInt(GetRmb(payPointI));
    data.saveDayPayRmbNum = saturatingAdd(data.saveDayPayRmbNum, wholeYuan);
    data.saveAllPayRmbNum = saturatingAdd(data.saveAllPayRmbNum, wholeYuan);
}

/// Saved at once, so that the count is committed together with the goods that the success action has saved: a game that
/// ends before the next save would otherwise keep the goods of a purchase without the purchase.
void Payment::countPurchase(int payPoint) const {
    if (payPoint == PayPoint::lowPriceGift) return;
    Data::self->savePayNum = saturatingAdd(Data::self->savePayNum, 1);
    Data::self->SetSaveData();
}

float Payment::GetRmb(int payPoint) const {
    return ReadData::self->DicData.contains(payPoint) ? ReadData::self->row(payPoint).charged() : 0;
}

void Payment::ExitGame() const {
    Data::self->SetSaveData();
    Data::self->SetLoadData();
    PaymentSDK::getInstance().exitGame();
}

std::string Payment::GetAbout() const {
    return askForText("getaboutstr");
}

std::string Payment::GetHelp() const {
    return askForText("gethelpstr");
}

bool Payment::GetIsMoreGame() const {
    return PaymentSDK::getInstance().haveMoreGame();
}

void Payment::SetMoreGame() const {
    if (GetIsMoreGame()) PaymentSDK::getInstance().startMoreGame();
}

}  // namespace ember
