/*
 * Takes a purchase from the question through the payment to the saved result. The caller passes
 * `confirm` an action that calls `pay`, and `pay` gives the payment service one callback for
 * success. In it the grant must come before `settle`, or the fighting power and the save would
 * miss the new goods.
 */
#include "store/purchase/Purchase.h"

#include "core/state/Data.h"
#include "core/ui/TipMessage.h"
#include "core/ui/UiMgr.h"
#include "services/logs/Logment.h"
#include "services/payment/Payment.h"
#include "services/payment/PaymentSDK.h"

namespace ember::Purchase {

bool isSpecialUser() {
    return PaymentSDK::getInstance().GetBwc();
}

bool refreshSpecialUser() {
    return UiMgr::self->isSpecialUser = isSpecialUser();
}

void confirm(std::string question, Action proceed) {
    if (!UiMgr::self->isShowSecondMoney) return proceed();
    UiMgr::self->tipMessage->showTips(std::move(question), std::move(proceed));
}

void pay(int payPoint, Action grant, Action afterwards, Payment::Asked asked) {
    // Owns both actions, so they outlive the call to `pay`.
    const auto succeed = [payPoint, grant = std::move(grant), afterwards = std::move(afterwards)] {
        grant();
        settle();
        Logment::self->setCharge(ChargeLog(payPoint));
        if (afterwards) afterwards();
    };
    Payment::self->SetBuy(payPoint, succeed, std::move(asked));
}

void settle() {
    UiMgr::self->setFightingPower();
    Data::self->SetSaveData();
}

void showRewards(const Table<AchiveItemPro>& items) {
    UiMgr::self->achievePanel->showRewards(items);
}

std::string cameFromPage() {
    const UiMgr& ui = *UiMgr::self;
    // The first flag set wins: with both hero selection and shop set, hero selection is named.
    if (ui.isFromSelectRole) return "选人界面";
    if (ui.isFromWingSelect) return "翅膀选择界面";
    if (ui.isFromChapterSelect) return "选关界面";
    if (ui.isFromShop) return "商店界面";
    return {};
}

}  // namespace ember::Purchase
