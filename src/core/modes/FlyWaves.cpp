/*
 * Plays a table of waves around the camera while the hero runs through a separate scene. liftHero
 * has to come first, since spawn places use the x it stores. Once a subclass sets isCanSpawnEnemy,
 * the frame step waits for each due time, plays the wave and tells the subclass through
 * onWavePlayed. Tables with a boss end through the game's win flag and the others when their
 * spawned enemies are gone, and the subclass decides what follows.
 */
#include "core/modes/FlyWaves.h"

#include "battle/enemies/RunEnemy.h"
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/camera/CameraMgr.h"
#include "core/modes/SpawnPoint.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "core/time/TimeScaleTool.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"

namespace ember {
namespace {

constexpr Vec3 flySceneOffset{0, 1000, -30000};
constexpr Vec3 backgroundPosition{0, -100, 0};
// Along the level, from the camera.
constexpr double screenEdge = 10, topRightAhead = 4;
constexpr double bossCloseUpDepth = 10, bossPanSeconds = 0.5;

/// Whatever comes in from ahead faces the hero.
Quat facing(FlyWaves::PositionType positionType) {
    return positionType == FlyWaves::PositionType::LeftUp ? Quat() : Quat::fromEuler({0, 180, 0});
}

}  // namespace

// FlyWaves is abstract, so only the table component is registered here.
REGISTER_COMPONENT(EnemyWaveData)

void FlyWaves::onFrame() {
    if (!isCanSpawnEnemy || Data::self->isGameOver || !Player::self) return;
    if (Data::self->isGameWin) return onWon();

    // The countdown holds while the hero stands still.
    if (Player::self->curMoveV3.z == 0) curEnemyWaveTime_ += TimeMgr::deltaTime();
    if (curEnemyWaveTime_ > TimeMgr::time()) return;

    // Enemies count as gone when destroyed or merely hidden. The list decides when a table without
    // a boss is cleared.
    std::erase_if(spawnOgjs_, [](const Ref<Object>& spawned) { return !spawned || !spawned->isShown(); });
    if (table().waves.has(curEnemyWaveI)) {
        playNextWave();
    } else if (table().isBoss) {
        // With bossWaveI 4 and seven waves, waves 5 and 6 repeat. If the boss wave is the last, no
        // more waves come and this step just waits for the win.
        curEnemyWaveI = table().bossWaveI + 1;
    } else if (spawnOgjs_.empty()) {
        onTableCleared();
    }
}

void FlyWaves::playNextWave() {
    // The index moves on before the wave is played, so the played one is kept for the boss test
    // and for onWavePlayed.
    const int waveI = curEnemyWaveI++;
    const EnemyWaveData::Wave& wave = table().waves[waveI];
    curEnemyWaveTime_ = TimeMgr::time() + wave.nextWaveTime;
    for (const auto& entry : wave.enemys) {
        if (table().isBossWave(waveI)) {
            // One boss comes for each entry, whatever its num. It is not added to spawnOgjs_.
            run(StartSetBoss(entry.obj, entry.positionType));
        } else {
            spawnCopies(entry);
        }
    }
    onWavePlayed(waveI);
}

void FlyWaves::spawnCopies(const EnemyWaveData::Wave::Enemy& entry) {
    const Vec3 first = GetSpawnPosition(entry.positionType);
    // Three copies at RightDown with the usual staging stand at -2, -1 and 0 from the camera's
    // height. A topRightStack of -1 makes copies hang downward instead, as from 2.5 to 1.5 and
    // 0.5.
    const Vec3 step = Vec3::up * (entry.positionType == PositionType::TopRight ? staging().topRightStack : 1);
    for (int i = 0; i < entry.num; ++i) {
        spawnOgjs_.push_back(Data::self->objectPool->SetSpawn(entry.obj, first + step * i, facing(entry.positionType)));
    }
}

Vec3 FlyWaves::GetSpawnPosition(PositionType positionType) const {
    // The camera gives the height and the place along the level, but x comes from the lifted
    // hero's start, so that enemies arrive in the hero's lane and not in the camera's.
    const Vec3 camera = CameraMgr::self->position().withX(flyV3_.x);
    const Staging heights = staging();
    switch (positionType) {
        case PositionType::RightDown: return camera + Vec3{0, heights.rightDown, screenEdge};
        case PositionType::RightMiddle: return camera + Vec3{0, heights.rightMiddle, screenEdge};
        case PositionType::RightUp: return camera + Vec3{0, heights.rightUp, screenEdge};
        case PositionType::TopRight: return camera + Vec3{0, heights.topRight, topRightAhead};
        case PositionType::LeftUp: return camera + Vec3{0, heights.leftUp, -screenEdge};
    }
    // Reached by values such as 4 or 5, which PositionType leaves unnamed but a number in scene
    // data could hold.
    return Vec3::zero;
}

Sequence FlyWaves::StartSetBoss(Template bossObj, PositionType positionType) {
    const Ref<GamePanel> hud = UiMgr::self->gamePanel;
    const Ref<CameraMgr> rig = CameraMgr::self;
    hud->StopBtn->interactable = false;
    Data::self->SetPlayEffectAC(bossAC);
    TimeScaleTool::SetNormalTimeScale(0);

    const auto boss = spawnBossAt(bossObj, GetSpawnPosition(positionType), facing(positionType))->get<RunEnemy>();
    // Kept before the close-up replaces it, so the rig can be given its own offset back at the
    // end.
    const Vec3 usualOffset = rig->attachV3;
    if (staging().showsBoss) {
        rig->SetFollowTarget(nullptr);
        rig->SetAttachV3({bossCloseUpDepth, usualOffset.y, 0});
        rig->SetLookPosition(boss->position(), bossPanSeconds, true);
    }
    // The time scale is 0 until the end of this sequence, so its waits have to run on unscaled
    // time.
    co_await unscaledSeconds(bossPanSeconds);
    hud->SetShowBossCome();
    // It may rise out of the close-up as it comes in, and the rig takes it in while the world stands still.
    if (staging().showsBoss && boss) rig->SetFollowTarget(boss->object(), true);
    // Also ends if the boss is destroyed or hidden while it is being born; otherwise the world
    // would stay frozen.
    co_await until([boss] { return !boss || !boss->isShown() || boss->curStateType != RunEnemy::StateType::Born; });

    if (staging().showsBoss) {
        rig->SetFollowTarget(Player::self->object());
        rig->SetAttachV3(usualOffset);
        rig->SetLookPosition(Player::self->position(), bossPanSeconds, true);
    }
    co_await unscaledSeconds(bossPanSeconds);
    hud->setShowBossHp(1);
    TimeScaleTool::SetNormalTimeScale(1);
    hud->StopBtn->interactable = true;
}

void FlyWaves::liftHero() {
    Player& hero = *Player::self;
    // Taken from the hero's place in the level, so it must be read before the hero is moved: from
    // (0, 1, 200) it gives (0, 1001, -29800).
    flyV3_ = hero.position() + flySceneOffset;
    flySceneTF_ = flySceneObj->copyAt(flyV3_);
    flyBgTF_ = Random::pick(randomFlyBgObjs)->copyAt(backgroundPosition);
    hero.object().setPosition(flyV3_);
    // Keeps the speed of a jump or fall in the level from carrying over into the fly scene.
    hero.myRigidbody->velocity = Vec3::zero;
}

void FlyWaves::removeFlyScene() {
    Pool::SetRecycleOrDestroy(flySceneTF_);
    Pool::SetRecycleOrDestroy(flyBgTF_);
}

void FlyWaves::setHeroSpeed() const {
    const auto level = static_cast<float>(Data::self->curEnemyLevelI());
    // Linear in the enemy level: a base of 8 and 0.5 per level give 10 at level 4. It has to be
    // called again whenever the level changes.
    Player::self->curMoveSpeed = playerMoveSpeedBase + addPlayerMoveSpeedWithLevel * level;
}

}  // namespace ember
