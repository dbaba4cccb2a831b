// What the HUD spends and sells: shields, a pet, and the ways into the store.
#include "battle/hero/Player.h"
#include "battle/hud/BattleLog.h"
#include "battle/hud/GamePanel.h"
#include "core/state/Data.h"
#include "core/ui/AchievePanel.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/pets/PetPanel.h"
#include "services/logs/Logment.h"
#include "services/payment/PayPoint.h"
#include "services/payment/Payment.h"
#include "services/payment/PaymentWait.h"
#include "store/offers/PackPanels.h"
#include "store/purchase/BattleRefresh.h"
#include "store/purchase/SecondSure.h"
#include "store/shop/ShopPanel.h"

namespace ember {
namespace {

constexpr int shieldsInPack = 10, shieldPackYuan = 5;
constexpr int shieldItemId = 3;
/// How long the HUD shows that a purchase was turned away, or that it has stopped waiting.
constexpr double paymentNoticeSeconds = 3;

void logShieldPage() {
    const bool isChapter = Data::self->curChapterMode == ChapterMode::Main;
    logPageStep("运行界面", "护盾", isChapter ? BattleLog::chapterMode : BattleLog::endlessMode);
}

void logShieldUse() {
    Data& data = *Data::self;
    const int petLevel = data.savePetI < 0 ? 0 : data.savePetLevels[data.savePetI];
    ConsumeLog log;
    log.itemID = shieldItemId;
    log.capterLevel = data.curChapterI + 1;
    log.capterMaxLevel = data.GetMaxUnlockChapterI() + 1;
    log.consumeDiamond = 1;
    log.consumeItem = concat("1_3_1_", petLevel, "_", data.curSavePlayer().level, "_1");
    log.uiPos = static_cast<int>(LogUiPos::GamePanel);
    Logment::self->setConsumeLog(log);
}

/// Only a hero who can still be hurt has a use for a shield: not one who has fallen or is winning, nor one whose run
/// was left before the payment was answered.
bool canShield() {
    using enum Player::StateType;
    const Data& data = *Data::self;
    const Ref<Player> hero = Player::self;
    return hero && hero->curHp > 0 && hero->curStateType != Dead && hero->curStateType != Win && !data.isGameWin &&
           !data.isGameOver;
}

}  // namespace

void GamePanel::setDefense() {
    if (!canShield() || Player::self->curShieldBuffTime > 0 || TimeScaleTool::GetCurIsPause()) return;
    if (Data::self->saveShieldNum > 0) return consumeCallBack();
    // The bridge would drop this request, and nothing would end the pause.
    if (Payment::self->isPaying) return tellPaymentBusy();

    purchasePause_.take();
    if (!UiMgr::self->isMobile) return buyShield();
    const Ref<SecondSure> dialog = UiMgr::self->secondSurePanel;
    dialog->show();
    dialog->setProperty(
        secondSureType::Shield, {shieldsInPack, shieldPackYuan}, [this] { buyShield(); },
        [this] { purchasePause_.release(); });
}

void GamePanel::consumeCallBack() {
    Data& data = *Data::self;
    logShieldUse();
    defenCDTmImage->fillAmount = 1;
    Player::self->SetShieldBuff();
    --data.saveShieldNum;
    ++data.curUseShieldNum;
    data.SetSaveData();
}

void GamePanel::buyShield() {
    logShieldPage();
    const auto deliver = [this] {
        logShieldPage();
        Data::self->addShields(shieldsInPack);
        Logment::self->setCharge(ChargeLog(PayPoint::shields));
        purchasePause_.release();
        canShield() ? consumeCallBack() : Data::self->SetSaveData();
    };
    payAndAwait(PayPoint::shields, deliver);
}

void GamePanel::buyPet(int i) {
    if (Payment::self->isPaying) return tellPaymentBusy();
    const int payPoint = UiMgr::self->PetPanelTF->petSdk[i].sdkId;
    const auto deliver = [this, i, payPoint] {
        buyPetBack(i);
        Logment::self->setCharge(ChargeLog(payPoint));
        purchasePause_.release();
    };
    purchasePause_.take();
    payAndAwait(payPoint, deliver);
}

void GamePanel::payAndAwait(int payPoint, const Action& deliver) {
    purchase_.ask([&] { Payment::self->SetBuy(payPoint, deliver, [this] { purchasePause_.release(); }); });
    paymentNotice_.stop();
    paymentNotice_ = run(awaitPayment());
}

Sequence GamePanel::awaitPayment() {
    // Off Android the purchase is over before it is awaited.
    if (!purchase_.holds()) co_return;
    payWaitTitle->text = PaymentWait::heading;
    payWaitText->text = PaymentWait::buying(Payment::self->payPointI);
    payWaitTF->show();
    co_await until([this] { return !purchase_.holds(); });
    payWaitTF->hide();
    if (!purchasePause_.isHeld()) co_return;
    // The run goes on; a success that comes later still delivers.
    purchasePause_.release();
    co_await showPaymentLine(PaymentWait::gaveUp);
}

void GamePanel::tellPaymentBusy() {
    // A purchase that waits already says what for.
    if (purchasePause_.isHeld()) return;
    paymentNotice_.stop();
    paymentNotice_ = run(showPaymentLine(PaymentWait::stillWaiting(Payment::self->payPointI)));
}

Sequence GamePanel::showPaymentLine(std::string line) {
    payWaitTitle->text = PaymentWait::heading;
    payWaitText->text = std::move(line);
    payWaitTF->show();
    co_await unscaledSeconds(paymentNoticeSeconds);
    payWaitTF->hide();
}

void GamePanel::buyPetBack(int i) {
    BattleRefresh::raiseBoughtPet(i);
    Data::self->SetSaveData();
    UiMgr::self->achievePanel->showRewards({{achieveType::Pet, 1, i}});
}

void GamePanel::SetBuyPlayer2() {
    logPageStep(Data::self->curChapterMode == ChapterMode::AttackEndless ? "无尽模式运行界面" : "", "玄霆礼包界面");
    UiMgr::self->player2PackPanel->show();
}

bool GamePanel::isShopOpen() {
    return Data::self->savePassChapterI > 0;
}

void GamePanel::goShop() {
    if (isShopOpen()) UiMgr::self->shopPanel->ShowShop();
}

}  // namespace ember
