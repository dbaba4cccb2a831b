/*
 * Runs the endless mode on the wave step it inherits from FlyWaves. The start sequence draws a
 * table, lifts the hero and, after a wait, sets the flag that lets waves come. Waves report back
 * through onWavePlayed, where they can raise the score and the gains. A cleared table leads
 * straight to the next draw, while a won boss fight goes through a pause and a level change first.
 */
#include "core/modes/AttackEndless.h"

#include <algorithm>

#include "battle/hero/Player.h"
#include "battle/hud/AttackModeProgress.h"
#include "battle/hud/GamePanel.h"
#include "core/camera/CameraMgr.h"
#include "core/modes/ModeSwitch.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr double secondsBeforeFirstWave = 5, secondsAfterBoss = 3;

}  // namespace

REGISTER_COMPONENT(AttackEndless)

void AttackEndless::onStart() {
    // Turns the best score back into waves, so that counting goes on from it: with a divisor of 2
    // and a best of 7 it starts at 14, and two more waves make the score 8.
    curWaveNum = Data::self->saveAttackEndlessConvertWaveNum * Data::CONVERT_WAVE_DIVISOR;
    Data::self->curAttackEndless = this;
    run(StartSetAttackMode());
}

Sequence AttackEndless::StartSetAttackMode() {
    drawTable();
    liftHero();
    CameraMgr::self->SetLookPosition(Player::self->position());
    switchGameMode(GameMode::RunAttack);
    UiMgr::self->gamePanel->SetShowProgress(false);
    co_await nextFrame();
    setHeroSpeed();
    co_await seconds(secondsBeforeFirstWave);
    isCanSpawnEnemy = true;
}

void AttackEndless::onWon() {
    // The wave step calls this while the game counts as won, so the flag has to drop at once or
    // the next frame would start levelUp again.
    isCanSpawnEnemy = false;
    run(levelUp());
}

Sequence AttackEndless::levelUp() {
    co_await seconds(secondsAfterBoss);
    Data& data = *Data::self;
    if (data.isGameOver) co_return;
    SetNextWaveStage();
    isCanSpawnEnemy = true;
    // Left set, this would make the wave step report another win on the next frame.
    data.isGameWin = false;
    if (data.curEnemyLevelI() < Data::maxEnemyLevelI)
        UiMgr::self->gamePanel->attackModeProgress->levelUpRemindObj->show();
    data.CurEnemyLevelI(data.curEnemyLevelI() + 1);
    setHeroSpeed();
}

void AttackEndless::SetNextWaveStage() {
    if (curWaveStageLoopNum < waveStages[curWaveStageI].loopNum) {
        ++curWaveStageLoopNum;
    } else {
        curWaveStageLoopNum = 0;
        if (++curWaveStageI >= waveStages.count()) curWaveStageI = waveStageLoopI;
    }
    drawTable();
}

void AttackEndless::drawTable() {
    curEnemyWaveData = Random::pick(waveStages[curWaveStageI].randomEnemyWaveDatas);
    curEnemyWaveI = 0;
}

void AttackEndless::onWavePlayed(int waveI) {
    if (waveI < table().countedWaveNum()) countWave();
}

void AttackEndless::countWave() {
    curWaveNum = saturatingAdd(curWaveNum, 1);
    curConvertWaveNum = curWaveNum / Data::CONVERT_WAVE_DIVISOR;
    if (curWaveNum % Data::CONVERT_WAVE_DIVISOR != 0) return;

    gain({AwardType::Coin, awards[curAwardI].coinWithConvertWave});
    if (++curConvertWaveWithAward < eachAwardDelayConvertWave) return;
    curConvertWaveWithAward -= eachAwardDelayConvertWave;
    gain(nextPrize());
    curAwardI = std::min(curAwardI + 1, awards.count() - 1);
}

AttackEndless::Prize AttackEndless::nextPrize() const {
    const Award& award = awards[curAwardI];
    // The saved best decides, not the running score: with an award every 5 points, award 0 pays
    // its first-time prize at a best of 4 and its normal one from 5 on.
    const bool isFirstTime = Data::self->saveAttackEndlessConvertWaveNum < eachAwardDelayConvertWave * (curAwardI + 1);
    return isFirstTime ? Prize{award.firstAwardType, award.firstAwardNum}
                       : Prize{award.normalAwardType, award.normalAwardNum};
}

void AttackEndless::gain(Prize prize) {
    // The order must match AwardType, whose value is the index.
    const Table<int*> gains{&curGainCoinNum, &curGainDiamondNum, &curGainPetFoodNum, &curGainFeatherNum};
    int& total = *gains[static_cast<int>(prize.type)];
    total = saturatingAdd(total, prize.num);
}

}  // namespace ember
