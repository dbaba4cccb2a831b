/*
 * Carries a main chapter's hero into the fly fight and back out of it. StartSetAttackMode parks
 * the camera, lifts the hero, shows the banner and then switches to RunAttack before it waits on
 * the fight. StartEnd goes the other way: award first, then the camera moves to the end point, and
 * only after that does the hero return. Meanwhile onWavePlayed keeps the HUD's wave counter
 * current.
 */
#include "core/modes/RunAttackModeBegin.h"

#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/camera/CameraMgr.h"
#include "core/modes/ModeSwitch.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr double secondsBeforeBanner = 0.3, bannerSeconds = 0.7;
constexpr double awardSeconds = 5.5, portalSeconds = 1;

}  // namespace

REGISTER_COMPONENT(RunAttackModeBegin)

void RunAttackModeBegin::onEnable() {
    // The int field drops the fraction, so if the divisor were 2, 7 waves left would show as 3.
    curConvertRemainWaveNum = (enemyWaveData->countedWaveNum() - curEnemyWaveI) / Data::CONVERT_WAVE_DIVISOR;
}

void RunAttackModeBegin::onWavePlayed(int waveI) {
    const EnemyWaveData& table = *enemyWaveData;
    // A boss wave leaves the counter at its last value.
    if (table.isBossWave(waveI)) return;
    // Counts down to the last counted wave, then to the end of the table. With 10 counted waves
    // out of 14, wave 4 leaves 6 and wave 10 leaves 4, before the division.
    const int goal = waveI < table.countedWaveNum() ? table.countedWaveNum() : table.waves.count();
    curConvertRemainWaveNum = (goal - waveI) / Data::CONVERT_WAVE_DIVISOR;
}

Sequence RunAttackModeBegin::StartSetAttackMode() {
    const Ref<GamePanel> hud = UiMgr::self->gamePanel;
    Data::self->curRunAttackModeBegin = this;
    Data::self->objectPool->SetSpawn(holeEffectObj, position());
    CameraMgr& rig = takeOverCamera();
    rig.SetFollowTarget(nullptr);
    rig.SetLookPosition(Player::self->position());
    liftHero();
    Player::self->curIsDisControl = true;
    co_await seconds(secondsBeforeBanner);
    hud->showCarnege();
    co_await seconds(bannerSeconds);

    Pool::SetRecycleOrDestroy(propTF);
    switchGameMode(GameMode::RunAttack);
    hud->SetShowProgress(false);
    co_await beginFight();
}

Sequence RunAttackModeBegin::StartEnd() {
    const Ref<GamePanel> hud = UiMgr::self->gamePanel;
    hud->showGoNext();
    co_await seconds(awardSeconds);

    CameraMgr::self->SetFollowTarget(nullptr);
    CameraMgr::self->SetLookPosition(endPointTF->position());
    Data::self->objectPool->SetSpawn(holeEffectObj, endPointTF->position());
    // The mode changes one portalSeconds before the hero is put back, while the camera already
    // looks at the end point.
    switchGameMode(GameMode::Run);
    co_await seconds(portalSeconds);

    putHeroBack();
    handBackCamera();
    co_await seconds(portalSeconds);
    removeFlyScene();
    hud->SetShowProgress(true);
}

}  // namespace ember
