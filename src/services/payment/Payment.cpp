#include "services/payment/Payment.h"

#include "core/state/Data.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/platform/Android.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemTime.h"
#include "engine/scene/Registry.h"
#include "services/SdkClasses.h"
#include "services/logs/Logment.h"
#include "services/payment/KeptRevive.h"
#include "services/payment/PayPoint.h"
#include "services/payment/PaymentSDK.h"
#include "services/payment/PaymentWaitView.h"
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

int Payment::SetBuy(int payPoint, Action succeedAction, Asked asked) {
    Data::self->isGiftAlreadyBuy = true;
    if (turnsAway(asked.asker)) return 0;
    if (Platform::isAndroid()) return request(payPoint, std::move(succeedAction), {}, std::move(asked));

    payPointI = payPoint;
    ++ledger_.successes;
    ++ledger_.delivered;
    succeedAction();
    countPurchase(payPoint);
    return 0;
}

int Payment::SetBuy(int payPoint, Action succeedAction, Action loseAction, Asked asked) {
    if (turnsAway(asked.asker)) return 0;
    if (Platform::isAndroid()) {
        return request(payPoint, std::move(succeedAction), std::move(loseAction), std::move(asked));
    }
    ++ledger_.successes;
    ++ledger_.delivered;
    succeedAction();
    return 0;
}

bool Payment::turnsAway(const Ref<Component>& asker) {
    const PaymentRequest* waiting = inFlight();
    if (!waiting) return false;
    tell(asker, PaymentWait::heading, PaymentWait::stillWaiting(waiting->good));
    return true;
}

bool Payment::turnsAwayBackKey() {
    const PaymentRequest* waiting = inFlight();
    return waiting && waiting->isWithinPatience() && turnsAway();
}

void Payment::tell(const Ref<Component>& asker, std::string heading, std::string words, bool isOfRequestInFlight) {
    if (const Ref<PaymentWaitView> own = PaymentWaitView::of(asker); own && own->isSeen()) {
        if (isOfRequestInFlight) noticedOn_ = own;
        return own->notice(std::move(heading), std::move(words));
    }
    const Ref<TipPanel> tip = UiMgr::self ? UiMgr::self->tipPanel : nullptr;
    if (!tip) return;
    tip->SetTip(std::move(words));
    if (isOfRequestInFlight) tipCount_ = tip->tipCount();
}

void Payment::withdrawWords() {
    if (const Ref<PaymentWaitView> view = std::exchange(noticedOn_, nullptr); view && view->isNoticing()) {
        view->endNoticeNow();
    }
    const Ref<TipPanel> tip = UiMgr::self ? UiMgr::self->tipPanel : nullptr;
    if (tip && tip->isShown() && tip->tipCount() == std::exchange(tipCount_, -1)) tip->closeTip();
}

bool Payment::holds(int requestId) const {
    const PaymentRequest* waiting = inFlight();
    return waiting && requestId != 0 && waiting->id == requestId && waiting->isWithinPatience();
}

void Payment::handOver(int requestId, const Ref<Component>& asker) {
    if (!request_ || request_->id != requestId) return;
    request_->asker = asker;
    request_->view = PaymentWaitView::of(asker);
}

int Payment::request(int payPoint, Action succeedAction, Action loseAction, Asked asked) {
    payPointI = payPoint;
    request_ = PaymentRequest{
        .id = ++lastId_,
        .payPoint = payPoint,
        .good = asked.good.empty() ? PaymentWait::nameOf(payPoint) : std::move(asked.good),
        .asker = asked.asker,
        .view = PaymentWaitView::of(asked.asker),
        .succeed = std::move(succeedAction),
        .lose = std::move(loseAction),
        .isReviveWanted = std::move(asked.isReviveWanted),
    };
    isPaying = true;
    // From the tap, in place of an older notice: the store's screen may take a while to come up, or not come at all.
    if (const Ref<PaymentWaitView> view = viewOf(*request_); view && view->isNoticing()) view->endNoticeNow();
    showWait();
    if (PaymentSDK::getInstance().doCharge(payPoint)) return request_->id;

    // The store never heard of it, so no later answer is this request's, and nothing waits.
    const Ref<Component> asker = request_->asker;
    handleResult(PaymentResultCode::CHARGE_FAILED);
    request_.reset();
    tell(asker, PaymentWait::cannotAskHeading, PaymentWait::unavailable);
    return 0;
}

void Payment::onFrame() {
    if (isPaying && request_ && !isInBackground_ && !Android::coversGame())
        request_->waited += Clock::unscaledDeltaTime();
    showWait();
}

// Again once every screen has taken its step: one that closed or opened in it moves the words at once.
void Payment::onAfterFrame() {
    showWait();
}

Ref<PaymentWaitView> Payment::viewOf(const PaymentRequest& request) const {
    if (request.view && request.view->isSeen()) return request.view;
    if (const Ref<PaymentWaitView> page = PaymentWaitView::ofFrontPage()) return page;
    return PaymentWaitView::shared;
}

/// Every word that the request has on screen says what is so now: that it waits, or once the player has been let go
/// that it no longer holds anyone, and nothing once it has its answer.
void Payment::showWait() {
    const PaymentRequest* waiting = inFlight();
    const Ref<PaymentWaitView> view = waiting ? viewOf(*waiting) : nullptr;
    if (shownView_ && shownView_ != view) shownView_->clearWaiting();
    shownView_ = view;
    if (!view) return;
    if (waiting->isWithinPatience()) return view->showWaiting(*waiting);
    view->clearWaiting();
    if (!std::exchange(request_->isGivenUp, true)) {
        noticedOn_ = view;
        view->notice(PaymentWait::gaveUpHeading, PaymentWait::gaveUp(*waiting));
    }
}

void Payment::handleResult(const std::string& result) {
    if (!request_) return;
    withdrawWords();
    // Also for a late answer: a request made from inside an action is turned away.
    isPaying = true;
    const Action loseAction = std::exchange(request_->lose, {});
    if (result == PaymentResultCode::CHARGE_SUCCESS) {
        guarded("Payment::handleResult", [this] { deliver(); });
        // Once, even where its action failed. Until here it stays in flight, so that a request made from inside the
        // action is turned away.
        request_.reset();
    } else if (loseAction) {
        guarded("Payment::handleResult", loseAction);
    }
    isPaying = false;
    showWait();
}

void Payment::deliver() {
    const PaymentRequest delivered = *request_;
    ++ledger_.successes;
    recordSpend();
    if (delivered.isReviveWanted && !delivered.isReviveWanted()) {
        // Nobody lies dead for it any more: the revive waits in the save for the hero's next fall.
        ++ledger_.keptRevives;
        Logment::self->setCharge(ChargeLog(delivered.payPoint));
        KeptRevive::keep(delivered.asker);
    } else {
        ++ledger_.delivered;
        delivered.succeed();
    }
    countPurchase(delivered.payPoint);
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
