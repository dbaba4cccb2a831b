#include "services/payment/PaymentWaitView.h"

#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "services/payment/Payment.h"

namespace ember {

REGISTER_COMPONENT(PaymentWaitView)

Ref<PaymentWaitView> PaymentWaitView::of(const Ref<Component>& asker) {
    return asker ? asker->object().getInChildren<PaymentWaitView>(Search::All) : nullptr;
}

void PaymentWaitView::onCreate() {
    if (!isShared) return;
    // It starts shown, so as to be found before anything waits.
    shared = this;
    object().hide();
}

bool PaymentWaitView::isOnScreen() const {
    const Ref<Object> screen = object().parent();
    return !screen || screen->isShown();
}

void PaymentWaitView::showWaiting(const PaymentRequest& request) {
    if (!isNoticing()) say(PaymentWait::heading, PaymentWait::buying(request.good));
}

void PaymentWaitView::clearWaiting() {
    if (!isNoticing()) object().hide();
}

void PaymentWaitView::notice(std::string heading, std::string words) {
    notice_.stop();
    say(heading, words);
    notice_ = run(endNotice());
}

void PaymentWaitView::endNoticeNow() {
    notice_.stop();
    notice_ = {};
    object().hide();
}

void PaymentWaitView::say(const std::string& heading, const std::string& words) {
    if (title) {
        title->text = heading;
        line->text = words;
    } else {
        line->text = concat(heading, "，", words);
    }
    object().show();
}

Sequence PaymentWaitView::endNotice() {
    co_await unscaledSeconds(PaymentWait::noticeSeconds);
    object().hide();
}

}  // namespace ember
