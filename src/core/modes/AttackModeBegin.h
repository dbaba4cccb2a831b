#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace ember {

class Biont;
class SpawnPoint;

/// A closed arena on a trigger: when the hero walks in, the doors shut and waves of enemies come. It is used once.
class AttackModeBegin : public Component {
public:
    enum class DoorEnum {
        Move,   // slides along its local y
        Light,  // is shown to close
    };
    enum class TargetEnum { KillAll, KillBoss };

    struct EnemyClass {
        Template Obj;
        int Num = 0;
        SCENE_FIELDS(Obj, Num)
    };
    struct Wave {
        Table<EnemyClass> Enemys;
        int NextTime = 0;  // seconds to the next wave; an empty arena cuts them short
        SCENE_FIELDS(Enemys, NextTime)
    };

    Table<Ref<Object>> DoorTFs;
    DoorEnum _doorEnum = DoorEnum::Move;
    float DoorMoveLocalY = 0;
    float DoorMoveTime = 0.5F;
    Ref<Object> SpawnPointParentTF;
    TargetEnum _TargetEnum = TargetEnum::KillAll;
    /// A boss that stands in the level with its component off. Without one, wave `LoopPoint` - 1 is the boss.
    Ref<Biont> bossEnemy;
    int LoopPoint = 0;  // where a boss fight's waves start over
    Table<Wave> waves;
    AudioClip bossAC;
    SCENE_FIELDS(DoorTFs, _doorEnum, DoorMoveLocalY, DoorMoveTime, SpawnPointParentTF, _TargetEnum, bossEnemy,
                 LoopPoint, waves, bossAC)

    bool isModeStart = false;
    bool isSpawnOver = false;
    bool isModeOver = false;
    int CurWaveI = 0;
    double WaitTime = 0;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onFrame() override;

protected:
    virtual bool stopsWhenWon() const { return true; }

private:
    Sequence StartAttackMode();
    Sequence StartSetBoss(Template bossObj);
    Sequence StartSetPlayerCanControl();
    void setDoorsClosed(bool isClosed);
    void playNextWave();
    void clearWhenQuiet();
    SpawnPoint& SetFindSpawnPoint() const;

    Table<Ref<SpawnPoint>> spawnPoints_;
    bool isEntered_ = false;
};

/// The arena of a pure-attack stage, whose waves go on after a win.
class PureAttackModeBegin : public AttackModeBegin {
    bool stopsWhenWon() const override { return false; }
};

}  // namespace ember
