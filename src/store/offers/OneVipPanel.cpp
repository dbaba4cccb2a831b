/*
 * Sells the VIP1 bundle and can also carry the player on to play. `showOneVip` is the way in,
 * because it stores the caller's action and sets the go-on button before the panel opens. Of the
 * three ways out, only the go-on button runs that action.
 */
#include "store/offers/OneVipPanel.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "services/logs/Logment.h"
#include "store/offers/Bundles.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"

namespace ember {

REGISTER_COMPONENT(OneVipPanel)

void OneVipPanel::onCreate() {
    showHeroModel(RolePos, {.hero = 0, .wing = 0});
}

void OneVipPanel::showOneVip(bool isShowGoOnPlay, Action act) {
    UiMgr::self->isFromSelectRole = true;
    // Opening without `act` stores an empty action, which replaces the one from an earlier
    // opening.
    goPlay_ = std::move(act);
    goOnPlayBtn->setActive(isShowGoOnPlay);
    show();
}

void OneVipPanel::onOpen() {
    holdBackKey([this] { closeOneVipPanel(); });
    UiMgr::self->teachPanel->stepAside();
    showLayout(Purchase::refreshSpecialUser());
}

void OneVipPanel::onClose() {
    UiMgr::self->teachPanel->stepBack();
}

void OneVipPanel::buyOneVip() {
    UiSound::confirm();
    logPageStep("1元翅膀界面", "立即购买", "1元翅膀");
    Purchase::pay(OneVipId, [this] {
        // The cascade's sale bag sells the same bundle, so this stops `offerBag` from offering it
        // again.
        Data::self->isSaleBagBuyed = true;
        logPageStep("选人界面", "立即购买");
        UiMgr::self->achiveVip1();
        MenuRefresh::turnToHeroUnlessTeaching(0);
        MenuRefresh::oneVipEntry();
        Purchase::showRewards(vip1Rewards());
        hide();
    });
}

void OneVipPanel::goToPlay() {
    // An empty action is skipped, and the panel then just hides.
    if (goPlay_) goPlay_();
    hide();
}

void OneVipPanel::closeOneVipPanel() {
    UiMgr::self->isFromSelectRole = false;
    hide();
}

}  // namespace ember
