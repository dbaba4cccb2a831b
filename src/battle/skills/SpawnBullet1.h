#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Fires waves of pooled objects, the first at once, and hides itself after the last.
class SpawnBullet1 : public Component {
public:
    struct Spawn {
        int WaveNum = 0;  // 0 repeats until the object is hidden
        float WaveInterval = 0;
        int SpawnNum = 1;
        Vec3 AddRotateV3;
        float AddPointForward = 0;
        Vec3 LocalScaleV3;  // zero keeps the template's
        SCENE_FIELDS(WaveNum, WaveInterval, SpawnNum, AddRotateV3, AddPointForward, LocalScaleV3)
    };

    Table<Template> SpawnObjs;  // one is drawn for each object
    Table<Spawn> _Spawns;
    float SpawnRadiusX = 0, SpawnRadiusY = 0, SpawnRadiusZ = 0;
    SCENE_FIELDS(SpawnObjs, _Spawns, SpawnRadiusX, SpawnRadiusY, SpawnRadiusZ)

    void onEnable() override;
    void onFrame() override;

private:
    void fire(const Spawn& wave);

    double CurWaveInterval = 0;
    int CurSpawnI = 0;
    int CurSpawnWaveI = 0;
};

/// The same spawner under a second name.
class SpawnBullet2 : public SpawnBullet1 {};

}  // namespace ember
