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
#include "store/offers/PackPanels.h"
#include "store/purchase/BattleRefresh.h"
#include "store/purchase/SecondSure.h"
#include "store/shop/ShopPanel.h"

namespace ember {
namespace {

constexpr int shieldsInPack = 10, shieldPackYuan = 5;
constexpr int shieldItemId = 3;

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
    // The bridge would turn this request away, and nothing would end the pause.
    if (Payment::self->turnsAway(this)) return;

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
    if (Payment::self->turnsAway(this)) return;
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
    purchase_ = Payment::self->SetBuy(payPoint, deliver, [this] { purchasePause_.release(); }, {.asker = this});
    purchaseWait_.stop();
    purchaseWait_ = run(awaitPayment());
}

Sequence GamePanel::awaitPayment() {
    co_await until([this] { return !Payment::self->holds(purchase_); });
    // The run goes on, as the bridge tells the player; a success that comes later still delivers.
    purchasePause_.release();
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
