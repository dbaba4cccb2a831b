#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Fires pooled objects through a list of timed steps, afresh each time it is shown.
class SpawnBullet : public Component {
public:
    enum class AutoDestroyMode { None, RecycleOrDestroy, Hide };
    enum class Space { World, Self };

    struct Step {
        Table<Template> randomSpawnObjs;  // one is drawn for each object
        int loopNum = 0;                  // firings beyond the first
        float delayTime = 0;              // before each firing
        int spawnNum = 1;
        bool isOnGround = false;
        Space addPositionSpace = Space::World;
        Vec3 addPositionV3;
        Space rotationSpace = Space::World;
        Vec3 rotationV3;
        bool isChangeLocalScale = false;
        float changeLocalScaleMultiple = 1;
        Vec3 spawnRadiusV3;
        float AddPointForward = 0;
        SCENE_FIELDS(randomSpawnObjs, loopNum, delayTime, spawnNum, isOnGround, addPositionSpace, addPositionV3,
                     rotationSpace, rotationV3, isChangeLocalScale, changeLocalScaleMultiple, spawnRadiusV3,
                     AddPointForward)
    };

    Table<Step> steps;
    AutoDestroyMode autoDestroyMode = AutoDestroyMode::None;
    SCENE_FIELDS(steps, autoDestroyMode)

    void onEnable() override;
    void onStart() override;
    void onFrame() override;

private:
    void restart();
    void fire(const Step& step);
    void scheduleFiring();
    void finish();

    double curDelayTime = 0;
    int curStepI = 0;
    int curStepLoopNum = 0;
    bool isStarted = false;
};

}  // namespace ember
