#pragma once

#include "core/modes/FlyWaves.h"

namespace ember {

class CameraMgr;

/// A fly section inside a level: its trigger lifts the hero out, and after one table puts them back. It is used once.
class FlySection : public FlyWaves {
public:
    Ref<EnemyWaveData> enemyWaveData;
    Ref<Object> endPointTF;  // where the hero comes back
    SCENE_FIELDS_AFTER(FlyWaves, enemyWaveData, endPointTF)

    void onTriggerEnter(Collider& other) override;

protected:
    virtual Sequence StartSetAttackMode() = 0;
    virtual Sequence StartEnd() = 0;

    /// Gives the picture to the follow rig, which is made if the level has none.
    CameraMgr& takeOverCamera();
    /// Gives it back to the side camera, if the level has one.
    void handBackCamera();
    /// Gives the lifted hero control, and lets the waves come after a moment.
    Sequence beginFight();
    void putHeroBack() const;

private:
    const EnemyWaveData& table() const override { return *enemyWaveData; }
    void onWon() override { object().destroy(); }
    void onTableCleared() override;
};

}  // namespace ember
