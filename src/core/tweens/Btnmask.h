#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Image;

/// Draws the eye to a button: one image that swells and fades, or a row of lights that goes on and off in turn.
class Btnmask : public Component {
public:
    bool isLightScal = false;  // the pulse, not the sweep
    Ref<Image> lightScal;
    Vec3 ScaleV3;
    double time = 1;

    Table<Ref<Image>> lightMask;
    double intervalTime = 0.1;
    double lightFlashTime = 2;  // the pause between two sweeps
    SCENE_FIELDS(isLightScal, lightScal, ScaleV3, time, lightMask, intervalTime, lightFlashTime)

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

private:
    void restPulse();
    /// True while it lasts.
    bool stepPause();
    void switchNextLight();

    Vec3 InitV3;
    Color color;
    double intervalCreatTime = 0;
    double tempLightMoveTime = 0;
    int i = 0;
    bool isShow = false;  // all are lit, so this pass switches them off
    bool isLightMove = true;
};

}  // namespace ember
