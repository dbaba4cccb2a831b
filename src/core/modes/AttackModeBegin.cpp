/*
 * Runs an arena from the hero's entry to the opening of its doors. The trigger starts a sequence
 * that sets isModeStart, and only then does the frame step count down and play waves. A KillAll
 * arena ends when its waves are spent, no enemies are left and the hero's skill is over. A
 * KillBoss arena goes on looping its later waves, and a win stops it unless stopsWhenWon says
 * otherwise.
 */
#include "core/modes/AttackModeBegin.h"

#include "battle/enemies/Enemy.h"
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/modes/ModeSwitch.h"
#include "core/modes/SpawnPoint.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr double bossWarningSeconds = 1.5;
constexpr double clearedSeconds = 1, skillCheckSeconds = 0.5;

bool isHeroInSkill() {
    return Player::self && Player::self->curStateType == Player::StateType::Skill;
}

}  // namespace

REGISTER_COMPONENT(AttackModeBegin)
REGISTER_COMPONENT(PureAttackModeBegin)

void AttackModeBegin::onCreate() {
    spawnPoints_ = SpawnPoint::allUnder(*SpawnPointParentTF);
}

void AttackModeBegin::onTriggerEnter(Collider& other) {
    if (isHeroInPlay(other) && !std::exchange(isEntered_, true)) run(StartAttackMode());
}

Sequence AttackModeBegin::StartAttackMode() {
    const Ref<GamePanel> hud = UiMgr::self->gamePanel;
    if (_TargetEnum == TargetEnum::KillBoss) co_await hud->setPlayerDialogue(UiMgr::DialogueEnum::BossDia);
    // The run may have ended during the dialogue, and then neither the doors nor the waves may
    // start.
    if (Data::self->isGameOver) co_return;
    isModeStart = true;
    switchGameMode(GameMode::RunAttack);
    if (bossEnemy) bossEnemy->setEnabled(true);
    setDoorsClosed(true);
    hud->StartAttack();
    Player::self->SetAttackStartState();
}

void AttackModeBegin::setDoorsClosed(bool isClosed) {
    for (const Ref<Object>& door : DoorTFs) {
        if (_doorEnum == DoorEnum::Light) {
            door->setActive(isClosed);
        } else {
            // The move is relative to where the door stands, so closing and opening must come in
            // pairs: with DoorMoveLocalY -3, a door at 5 closes to 2 and opens back to 5.
            const double travel = isClosed ? DoorMoveLocalY : -DoorMoveLocalY;
            Tween::moveLocalY(door, door->localPosition().y + travel, DoorMoveTime);
        }
    }
}

void AttackModeBegin::onFrame() {
    const Data& data = *Data::self;
    if (!isModeStart || isModeOver || (data.isGameWin && stopsWhenWon()) || areArenaWavesHeld()) return;
    if (isSpawnOver) return clearWhenQuiet();

    WaitTime -= TimeMgr::deltaTime();
    if (WaitTime > 0) {
        // The next wave follows one frame later, through the branch below.
        if (data.curAttackModeEnemyNum <= 0) WaitTime = 0;
    } else if (waves.has(CurWaveI)) {
        playNextWave();
    } else if (_TargetEnum == TargetEnum::KillBoss) {
        CurWaveI = LoopPoint;
    } else {
        isSpawnOver = true;
    }
}

void AttackModeBegin::playNextWave() {
    // Worked out before CurWaveI moves on. With LoopPoint 3, wave 2 brings the boss and the loop
    // returns to wave 3, so the boss comes only once.
    const bool isBossWave = _TargetEnum == TargetEnum::KillBoss && !bossEnemy && CurWaveI == LoopPoint - 1;
    const Wave& wave = waves[CurWaveI++];
    WaitTime = wave.NextTime;
    if (isBossWave) {
        // Only the first entry counts in a boss wave, and its Num is not used.
        run(StartSetBoss(wave.Enemys.front().Obj));
        return;
    }
    for (const EnemyClass& enemy : wave.Enemys) {
        for (int i = 0; i < enemy.Num; ++i) SetFindSpawnPoint().spawn(enemy.Obj);
    }
}

Sequence AttackModeBegin::StartSetBoss(Template bossObj) {
    Data::self->SetPlayEffectAC(bossAC);
    UiMgr::self->gamePanel->SetShowBossCome();
    co_await seconds(bossWarningSeconds);
    if (!Data::self->isGameOver) SetFindSpawnPoint().spawnBoss(bossObj)->SetUiBossHP();
}

void AttackModeBegin::clearWhenQuiet() {
    if (Data::self->curAttackModeEnemyNum > 0 || isHeroInSkill()) return;
    // Ends the frame step's work, so the sequence below is started only once.
    isModeOver = true;
    switchGameMode(GameMode::Run);
    Player::self->curIsDisControl = true;  // the HUD's award gives it back
    run(StartSetPlayerCanControl());
}

Sequence AttackModeBegin::StartSetPlayerCanControl() {
    co_await seconds(clearedSeconds);
    // Goes on until a check finds no skill, then waits once more. If a skill seen at 1 second ends
    // at 1.3, the check at 1.5 passes and the doors open at 2.
    for (bool wasInSkill = true; wasInSkill;) {
        wasInSkill = isHeroInSkill();
        co_await seconds(skillCheckSeconds);
    }
    if (Data::self->isGameOver) co_return;
    UiMgr::self->gamePanel->showGoNext();
    setDoorsClosed(false);
}

SpawnPoint& AttackModeBegin::SetFindSpawnPoint() const {
    return *Random::pick(spawnPoints_);
}

}  // namespace ember
