#include "services/payment/PaymentWait.h"

#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "services/payment/Payment.h"
#include "services/payment/ReadData.h"

namespace ember {
namespace {

std::string nameOf(int payPoint) {
    const ReadData* table = ReadData::self.get();
    return table && table->DicData.contains(payPoint) ? table->row(payPoint).name : std::string();
}

}  // namespace

std::string PaymentWait::buying(int payPoint) {
    const std::string name = nameOf(payPoint);
    return name.empty() ? "正在购买" : concat("正在购买：", name);
}

std::string PaymentWait::stillWaiting(int pendingPayPoint) {
    const std::string name = nameOf(pendingPayPoint);
    return concat(name.empty() ? "上一笔支付" : concat("“", name, "”的支付"), "还在等待结果，请稍后再试！");
}

void PaymentWait::tell(std::string tip) {
    if (UiMgr::self && UiMgr::self->tipPanel) UiMgr::self->tipPanel->SetTip(std::move(tip));
}

void PaymentWait::tellStillWaiting() {
    tell(stillWaiting(Payment::self->payPointI));
}

void PaymentWait::answered() {
    const TipPanel* tip = UiMgr::self ? UiMgr::self->tipPanel.get() : nullptr;
    if (tip && tip->isShown() && tip->tipText->text == stillWaiting(Payment::self->payPointI)) {
        UiMgr::self->tipPanel->closeTip();
    }
}

void PaymentWait::ask(const Action& request) {
    const Payment& bridge = *Payment::self;
    if (bridge.isPaying) return request();
    request();
    askedAt_.reset();
    if (bridge.isPaying) askedAt_ = bridge.askedAt;
}

bool PaymentWait::holds() const {
    const Payment& bridge = *Payment::self;
    return askedAt_ && *askedAt_ == bridge.askedAt && bridge.isPaying && !bridge.hasWaitedTooLong();
}

}  // namespace ember
