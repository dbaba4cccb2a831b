/*
 * Trades a one-time coin gift for switching mobile data on. Either way out of the panel ends in
 * `SetInitOperator`, which `StartPanel::onStart` leaves to this panel when it opens it.
 */
#include "menus/title/OnlinePackPanel.h"

#include "core/state/Data.h"
#include "core/tools/Tool.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "services/payment/PaymentSDK.h"

namespace ember {

REGISTER_COMPONENT_AS(OnlinePackPanel, "Start.OnlinePackPanel")

void OnlinePackPanel::onCreate() {
    openMobileNetBtn->onClick.addListener([this] { SetOpenMobileNet(); });
    closeBtn->onClick.addListener([this] { SetClose(); });
}

void OnlinePackPanel::onOpen() {
    holdBackKey([this] { SetClose(); });
}

void OnlinePackPanel::SetOpenMobileNet() {
    constexpr double secondsToConnect = 3;
    constexpr int giftCoins = 1000;

    PaymentSDK::getInstance().SetMobileNet(true);
    // The wait is hosted by `UiMgr`, because this panel hides itself right below.
    Tool::SetCoroutine(*UiMgr::self, [] { PaymentSDK::getInstance().SetInitOperator(); }, secondsToConnect);

    Data& data = *Data::self;
    data.addCoins(giftCoins);
    // `StartPanel::onStart` reads this flag to skip the offer, so set it before the save.
    data.saveIsOnlinePack = true;
    UiMgr::self->tipPanel->SetTip(concat("成功领取", giftCoins, "金币"));
    hide();
    data.SetSaveData();
}

// Leaves the flag alone, so a later offline start can offer the gift again.
void OnlinePackPanel::SetClose() {
    PaymentSDK::getInstance().SetInitOperator();
    hide();
}

}  // namespace ember
