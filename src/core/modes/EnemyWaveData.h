#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A table of waves for a fly section or the endless mode.
class EnemyWaveData : public Component {
public:
    struct Wave {
        /// Where around the camera an entry comes in.
        enum class PositionType { RightDown, RightMiddle, RightUp, TopRight, LeftUp = 6 };
        struct Enemy {
            Template obj;
            int num = 1;
            PositionType positionType = PositionType::RightDown;
            SCENE_FIELDS(obj, num, positionType)
        };

        Table<Enemy> enemys;
        float nextWaveTime = 0;
        SCENE_FIELDS(enemys, nextWaveTime)
    };

    Table<Wave> waves;
    bool isBoss = false;
    int bossWaveI = 0;  // the waves after it repeat until the boss is dead
    SCENE_FIELDS(waves, isBoss, bossWaveI)

    bool isBossWave(int waveI) const { return isBoss && waveI == bossWaveI; }
    /// The waves that measure progress: those before the boss, or all.
    int countedWaveNum() const { return isBoss ? bossWaveI : waves.count(); }
};

}  // namespace ember
