#include "battle/results/DeadPanel.h"

#include <algorithm>
#include <vector>

#include "battle/hero/Player.h"
#include "battle/hud/BattleLog.h"
#include "battle/hud/GamePanel.h"
#include "core/run/RunExit.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "menus/upgrades/WeaponUpPanel.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "services/payment/Payment.h"
#include "services/sdk/Interstitial.h"
#include "store/gifts/DoubleGiftBoxManager.h"
#include "store/offers/GiftPanel.h"
#include "store/purchase/ChannelPrice.h"

namespace ember {
namespace {

constexpr int maxWeaponLevel = 25;
constexpr ChannelPrice revivePrice{PayPoint::revive};
constexpr const char* revivePage = "1元复活";

void logStep(const char* goal) {
    logPageStep("死亡复活界面", goal, BattleLog::modeName());
}

}  // namespace

REGISTER_COMPONENT(DeadPanel)

void DeadPanel::onOpen() {
    Data& data = *Data::self;
    UiMgr::self->isFromDead = true;
    vipParentObj->setActive(data.curChapterMode == ChapterMode::Main);
    awardParentObj->setActive(data.curChapterMode == ChapterMode::AttackEndless);
    infiniteTitleObj->setActive(data.curChapterMode == ChapterMode::InfiniteFight);
    vipRelive->object().setActive(!data.saveIsVip2 && !data.saveIsVip3);
    beStrong->object().setActive(data.curSavePlayer().weaponsLevel < maxWeaponLevel);

    revive_ = 0;

    holdPause();
    holdPage(LogUiPos::Dead);
    holdBackKey([this] { close(); });
    data.bgAS->stop();
    showInterstitial(Interstitial::Death);
}

void DeadPanel::onStart() {
    revivePrice.writeTo(reliveRMBText);
    DoubleGiftBoxManager::Instance().TryShow(GiftPushPageId::Revive);
}

void DeadPanel::onFrame() {
    // The last enemy may fall in the very step in which the hero's death opened this screen: that run is won.
    if (Player::isRunWon() && !RunExit::isLeaving()) hide();
}

void DeadPanel::onClose() {
    UiMgr::self->isFromDead = false;
    for (const Ref<Object>& group : {vipParentObj, awardParentObj, infiniteTitleObj}) group->hide();
}

void DeadPanel::Relive() {
    logStep(revivePage);
    UiSound::click();
    const Action onPaid = [this] {
        logStep(revivePage);
        revive();
        Logment::self->setCharge(ChargeLog(PayPoint::revive));
    };
    // The run is not left while the answer is awaited, for a while, but it may be after that or after a failure, before
    // a late success: that revive is kept for the next fall.
    revive_ =
        Payment::self->SetBuy(PayPoint::revive, onPaid, {.asker = this, .isReviveWanted = Player::self->liesDead()});
}

void DeadPanel::awaitRevive(int requestId) {
    revive_ = requestId;
    Payment::self->handOver(requestId, this);
}

void DeadPanel::revive() {
    ++Data::self->curPayReviveNum;
    Player::self->SetRevive();
    returnToBattle();
}

void DeadPanel::returnToBattle() {
    // What its buttons led to, and whatever that opened in turn, stands in front of it. A sheet of the Android side is
    // not a screen of the game: an advert that plays runs to its end, and the battle waits for it.
    std::vector<Ref<Object>> over;
    const std::vector<Canvas*> layers = Canvas::layers();
    const auto own = std::ranges::find(layers, get<Canvas>().get());
    for (auto layer = own == layers.end() ? own : std::next(own); layer != layers.end(); ++layer) {
        Object& screen = (*layer)->object();
        if (screen.parent() == object().parent()) over.push_back(screen);
    }
    for (auto screen = over.rbegin(); screen != over.rend(); ++screen) (*screen)->hide();
    UiSound::battleMusic();
    hide();
}

void DeadPanel::VipRelive() {
    logStep("立即成为ＶＩＰ");
    UiMgr::self->giftPanel->show();
    UiSound::button(1);
}

void DeadPanel::BecomeStrong() {
    logStep("变强");
    UiMgr::self->WeaponUpPanelTF->showWeaponPanelNormal();
    UiSound::click();
    UiSound::menuMusic();
}

void DeadPanel::close() {
    if (RunExit::isLeaving() || Payment::self->holds(revive_)) return;
    UiMgr::self->isFromDead = false;
    UiMgr::self->gamePanel->hide();
    Data::self->SetDeathLog();
    RunExit::returnToMenus([this] { hide(); });
    UiSound::back();
}

}  // namespace ember
