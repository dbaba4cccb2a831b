#pragma once

#include "core/modes/EnemyWaveData.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace ember {

/// What the fly sections and the endless mode share: the hero runs on through a scene far above the level, while the
/// waves of a table come in around the camera.
class FlyWaves : public Component {
public:
    using PositionType = EnemyWaveData::Wave::PositionType;

    float playerMoveSpeedBase = 0, addPlayerMoveSpeedWithLevel = 0;
    Template flySceneObj;
    Table<Template> randomFlyBgObjs;
    AudioClip bossAC;
    SCENE_FIELDS(playerMoveSpeedBase, addPlayerMoveSpeedWithLevel, flySceneObj, randomFlyBgObjs, bossAC)

    bool isCanSpawnEnemy = false;
    int curEnemyWaveI = 0;

    /// The wave step.
    void onFrame() override;
    /// The world's origin for a type that has no place.
    Vec3 GetSpawnPosition(PositionType positionType) const;

protected:
    /// How one kind of section differs in bringing its waves in.
    struct Staging {
        // Heights above the camera.
        double rightDown, rightMiddle, rightUp, topRight, leftUp;
        double topRightStack;  // from one copy to the next; all other places stack upward
        bool showsBoss;        // the camera turns to an arriving boss
    };

    virtual Staging staging() const { return {-2, 0, 2, 5, 2, 1, true}; }
    virtual const EnemyWaveData& table() const = 0;
    virtual void onWavePlayed(int /*waveI*/) {}
    /// A boss has died.
    virtual void onWon() = 0;
    /// A table without a boss has been played, and its enemies are gone.
    virtual void onTableCleared() = 0;

    /// Builds the fly scene and stands the hero in it.
    void liftHero();
    void removeFlyScene();
    void setHeroSpeed() const;

private:
    void playNextWave();
    void spawnCopies(const EnemyWaveData::Wave::Enemy& entry);
    Sequence StartSetBoss(Template bossObj, PositionType positionType);

    Table<Ref<Object>> spawnOgjs_;
    double curEnemyWaveTime_ = 0;  // when the next wave is due
    Ref<Object> flySceneTF_, flyBgTF_;
    Vec3 flyV3_;
};

}  // namespace ember
