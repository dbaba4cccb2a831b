/*
 * Shows the two VIP offers beside hero models that gesture at intervals, and sells them. `buy`
 * starts a payment, whose callback grants the offer through `consumeCallBack` and raises that
 * offer's recharge flag. `close` acts on the flags later: over hero selection it turns to the
 * bought hero, and over a run it clears them and revives the hero if the purchase was made from
 * the death screen. A revival whose payment lands after the panel has closed is done by the
 * callback itself.
 */
#include "store/offers/GiftPanel.h"

#include <algorithm>
#include <utility>

#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/results/DeadPanel.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/upgrades/WeaponUpPanel.h"
#include "services/logs/Logment.h"
#include "services/sdk/Interstitial.h"
#include "store/purchase/BuyButtons.h"
#include "store/purchase/ChannelPrice.h"
#include "store/purchase/FreeDiamonds.h"
#include "store/purchase/MenuRefresh.h"
#include "store/purchase/Purchase.h"

namespace ember {
namespace {

constexpr int gestureCount = 4;

}  // namespace

REGISTER_COMPONENT(GiftPanel)

void GiftPanel::onCreate() {
    superVIP->onClick.addListener([this] { setSuper(); });
    honourVIP->onClick.addListener([this] { setHonour(); });
}

void GiftPanel::onStart() {
    const ChannelPrice vip2Price{vipItem[vip2].SdkId}, vip3Price{vipItem[vip3].SdkId};
    for (const Ref<Text>& text : {vip1RMBText, vip1ShowText}) vip2Price.writeTo(text);
    for (const Ref<Text>& text : {vip2RMBText, vip2ShowText}) vip3Price.writeTo(text);
    vip1RMBSpecialObj->setActive(vip2Price.applies());
    vip2RMBSpecialObj->setActive(vip3Price.applies());
    // `hero` also indexes `vipItem`, so `RolePos` must not be longer than that table. Hero 0 wears
    // the wing of VIP2 and hero 1 that of VIP3.
    for (int hero = 0; hero < RolePos.count(); ++hero) {
        RoleClones_.push_back(
            showHeroModel(RolePos[hero], {.hero = hero, .weapon = HeroLook::bestWeapon, .wing = vipItem[hero].WingId}));
    }
}

void GiftPanel::onOpen() {
    // Comes before `showBtn`, whose cards read `isSpecialUser`.
    Purchase::refreshSpecialUser();
    isReviving_ = false;
    showBtn();
    // Counting from the opening makes the first gesture wait a full interval: opened at 10 with an
    // interval of 5, the models first move on a frame after 15.
    intervalShowTime_ = TimeMgr::unscaledTime();
    holdPage(LogUiPos::VipHonour);
    holdBackKey([this] { close(); });
    UiMgr::self->teachPanel->stepAside();
    showInterstitial(Interstitial::VipGift);
}

void GiftPanel::onClose() {
    UiMgr::self->teachPanel->stepBack();
}

void GiftPanel::onFrame() {
    if (TimeMgr::unscaledTime() <= intervalShowTime_ + intervalTime) return;
    intervalShowTime_ = TimeMgr::unscaledTime();
    showAction();
}

void GiftPanel::showAction() const {
    for (const Ref<Object>& model : RoleClones_) {
        // The upper bound is exclusive, so the triggers run from "1" to "4". Each model draws its
        // own.
        model->getInChildren<Animator>()->setTrigger(concat(Random::range(1, gestureCount + 1)));
    }
}

void GiftPanel::showBtn() const {
    const Data& data = *Data::self;
    Card{superVIP, superAlreadTF, superCostTF, superMoneyTF, vip1ShowArea, vip1ShowAreaUnstrict}.show(data.saveIsVip2);
    Card{honourVIP, honourAlreadTF, honourCostTF, honourMoneyTF, vip2ShowArea, vip2ShowAreaUnstrict}.show(
        data.saveIsVip3);
    UiMgr::self->hideGiftPanel();
}

// An owned offer loses its button and both price objects. Otherwise exactly one price object
// shows, `money` on mobile and `cost` elsewhere.
void GiftPanel::Card::show(bool isOwned) const {
    const UiMgr& ui = *UiMgr::self;
    button->interactable = !isOwned;
    money->setActive(!isOwned && ui.isMobile);
    cost->setActive(!isOwned && !ui.isMobile);
    BuyButtons{strictArea, otherArea}.showUnlessOwned(isOwned, ownedMark);
    if (ui.isSpecialUser) otherArea->findChild("yuan")->get<Text>()->text = "购买";
}

void GiftPanel::buy(Offer offer) {
    const std::string name = offer == vip2 ? "VIP2" : "VIP3";
    logPageStep("尊贵VIP特权页面", name + "购买");
    UiSound::confirm();
    // Only a VIP bought over the death screen stands its hero up: as the panel closes, or at once if it has closed.
    std::function<bool()> isForRevive = [] { return false; };
    // The check is obtained when buying starts but called only in the payment callback. Without
    // the death screen it stays the one that answers false.
    if (UiMgr::self->DeadPanelTF->isShown()) isForRevive = Player::self->liesDead();
    Purchase::pay(vipItem[offer].SdkId, [this, offer, name, isForRevive] {
        UiMgr& ui = *UiMgr::self;
        // Reading the flag also clears it, so a later purchase is not logged as coming from the
        // death screen too.
        const bool isFromDead = std::exchange(ui.isFromDead, false);
        logPageStep(isFromDead ? "死亡复活界面" : ui.isFromWingSelect ? "翅膀界面" : "选人界面", "购买", name + "礼包");
        consumeCallBack(offer);
        if (!isForRevive()) return;
        isReviving_ = true;
        // `close` has already run in this case, so nothing else would use `isReviving_`.
        if (!isShown()) resumeRun();
    });
}

// Both offers list coins, diamonds and a wing. VIP3 also switches on every skill button's flag and
// adds hero 1 to the popup.
void GiftPanel::consumeCallBack(Offer offer) {
    const VipItemClass& item = vipItem[offer];
    Table<AchiveItemPro> rewards{{achieveType::Coin, item.CoinNum},
                                 {achieveType::Diamond, item.DiamondNum},
                                 {achieveType::Wing, 1, item.WingId}};
    if (offer == vip2) {
        RechargeV2_ = true;
        UiMgr::self->achiveVip2();
    } else {
        RechargeV3_ = true;
        UiMgr::self->achiveVip3();
        Data::self->saveIsSkills.assign(Data::skillButtonCount, true);
        rewards.push_back({achieveType::Player, 1, 1});
    }
    reFreshWing(item.WingId);
    Purchase::showRewards(rewards);
    // Comes after the grant, so that the cards are drawn from the updated save.
    showBtn();
}

void GiftPanel::reFreshWing(int i) {
    MenuRefresh::selectWing(i);
}

void GiftPanel::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::VipPanel);
}

// With neither hero selection nor a run on screen, the recharge flags stay set for a later close.
void GiftPanel::close() {
    if (RechargeV2_ || RechargeV3_) {
        if (UiMgr::self->selectRolePanel->isShown()) turnToBoughtHero();
        if (UiMgr::self->gamePanel->isShown()) resumeRun();
    }
    UiSound::back();
    hide();
}

// With both offers bought, the turn to hero 1 comes second and wins. During teaching the method
// stops before it reads the VIP3 flag, which therefore survives, and a later close can still make
// that turn.
void GiftPanel::turnToBoughtHero() {
    const bool mayTurn = Data::self->savePassChapterI > 0;
    // The exchange stands first in the condition so that the flag is cleared even when no chapter
    // is passed and no turn is made.
    if (std::exchange(RechargeV2_, false) && mayTurn) MenuRefresh::turnToHero(0);
    if (UiMgr::self->teachPanel->isTeaching) return;
    if (std::exchange(RechargeV3_, false) && mayTurn) MenuRefresh::turnToHero(1);
}

void GiftPanel::resumeRun() {
    RechargeV2_ = RechargeV3_ = false;
    // Most purchases end here with just the flags cleared. Reading `isReviving_` resets it, so one
    // purchase revives the hero once.
    if (!std::exchange(isReviving_, false)) return;
    UiMgr::self->DeadPanelTF->get<DeadPanel>()->returnToBattle();
    Player::self->SetInit();
}

}  // namespace ember
