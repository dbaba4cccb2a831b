#include "services/payment/PaymentWait.h"

#include "core/time/TimeMgr.h"
#include "services/payment/Payment.h"

namespace ember {

bool PaymentWait::isAnyHolding() {
    const Payment& bridge = *Payment::self;
    return bridge.isPaying && TimeMgr::unscaledTime() - bridge.askedAt < longestSeconds;
}

void PaymentWait::ask(const Action& request) {
    const Payment& bridge = *Payment::self;
    if (bridge.isPaying) return request();
    request();
    askedAt_.reset();
    if (bridge.isPaying) askedAt_ = bridge.askedAt;
}

bool PaymentWait::holds() const {
    return askedAt_ && *askedAt_ == Payment::self->askedAt && isAnyHolding();
}

}  // namespace ember
