// The damage that the hero takes, its death and revival, and its win.
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/physics/Rigidbody.h"
#include "services/payment/KeptRevive.h"
#include "store/gifts/DeadGiftBoxDataManager.h"

namespace ember {
namespace {

constexpr double skillPollSeconds = 0.1;
constexpr double celebrationSeconds = 2;

}  // namespace

using enum Player::StateType;

void Player::SetReceiveAttack(int attack, const Vec3& force) {
    const Data& data = *Data::self;
    if (data.isGameWin || isIn(StateType::Skill) || curShieldBuffTime > 0 || attack <= 0 || curHp <= 0) return;

    myRigidbody->addImpulse(force);
    // Nobody can lose the very first chapter.
    if (data.savePassChapterI >= 0) curHp -= toInt(curHurtMultiple * static_cast<float>(attack));
    if (curHp <= 0) {
        isWaitDead = true;
        SetAnimParam(Dead);
    } else if (data.curGameMode == GameMode::RunAttack) {
        enterUnlessDeadOrInSkill(Hurt);
    }
    data.SetPlayEffectAC(isDead ? deadAC : hurtAC);
    UiMgr::self->gamePanel->setBeAttack();
}

void Player::stepDeath() {
    if (!isWaitDead || !hasEnded("Dead")) return;
    isWaitDead = false;
    // A hero who falls with the last enemy has still won: the win goes on, and no revive is offered for it.
    if (isRunWon()) return;

    Data& data = *Data::self;
    if (data.curVipReviveNum > 0) {
        data.isGiftAlreadyBuy = true;
        --data.curVipReviveNum;
        UiMgr::self->gamePanel->SetVipRelive();
        SetRevive();
    } else if (KeptRevive::use()) {
        SetRevive();
    } else if (DeadGiftBoxDataManager::showTimes > 0) {
        DeadGiftBoxDataManager::Instances()->deadGiftBoxUI->show();
        --*DeadGiftBoxDataManager::showTimes;
    } else {
        UiMgr::self->DeadPanelTF->show();
    }
}

void Player::SetRevive() {
    spawnOnBody(ReviveEffectObj);
    Data::self->SetPlayEffectAC(reviveAC);
    SetInit();
    SetShieldBuff();
    UiMgr::self->gamePanel->reSetSkillCd();
}

std::function<bool()> Player::liesDead() {
    return [hero = Ref<Player>(this)] {
        return hero && hero->curStateType == StateType::Dead && !Data::self->isGameOver && !isRunWon();
    };
}

bool Player::isRunWon() {
    const Data& data = *Data::self;
    return data.isGameWin && data.curChapterMode != ChapterMode::AttackEndless;
}

void Player::SetWinState() {
    if (Data::self->curChapterMode == ChapterMode::AttackEndless || !win_.isDone()) return;
    if (const auto victory = UiMgr::self->GameWinPanelTF; victory && victory->isActive()) return;
    win_ = run(win());
}

Sequence Player::win() {
    while (isIn(StateType::Skill)) co_await seconds(skillPollSeconds);
    co_await UiMgr::self->gamePanel->setPlayerDialogue(UiMgr::DialogueEnum::EndDia);
    enterUnlessDeadOrInSkill(Win);
    curIsDisControl = true;
    co_await seconds(celebrationSeconds);
    if (!Data::self->isGameOver) UiMgr::self->GameWinPanelTF->show();
}

}  // namespace ember
