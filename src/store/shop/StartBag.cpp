/*
 * Sells ten diamonds once. A press goes straight to the payment, or first through a question when
 * isShowSecondMoney is set, and the payment's callback grants the diamonds and marks the bag as
 * bought.
 */
#include "store/shop/StartBag.h"

#include "core/state/Data.h"
#include "core/ui/TipMessage.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "services/logs/Logment.h"
#include "store/purchase/Purchase.h"

namespace ember {

REGISTER_COMPONENT_AS(StartBag, "ShopPanel.StartBag")

void StartBag::showStartBagBtn() {
    object().setActive(Data::self->channelType != ChannelType::UUC && !Data::self->saveIsVip0);
}

void StartBag::ShowStartBagPanel() {
    if (!UiMgr::self->isShowSecondMoney) return BuyStartBag();
    UiMgr::self->tipMessage->showDownLoadTips("是否花费0.1元购买10颗钻石？", [this] { BuyStartBag(); });
}

void StartBag::BuyStartBag() {
    logPageStep("赤霄礼包界面", "10钻新手礼包");
    UiSound::confirm();
    Purchase::pay(StartBagId, [this] {
        logPageStep(Purchase::cameFromPage(), "10钻新手礼包");
        StartBagCallBack();
    });
}

void StartBag::StartBagCallBack() {
    constexpr int diamonds = 10;
    Data& data = *Data::self;
    data.isGreenBagBuyed = true;
    // showStartBagBtn reads this flag when the component is enabled again; without it, the hide()
    // below would not last.
    data.saveIsVip0 = true;
    data.addDiamonds(diamonds);
    hide();
    Purchase::showRewards({{achieveType::Diamond, diamonds}});
}

}  // namespace ember
