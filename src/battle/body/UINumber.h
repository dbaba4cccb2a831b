#pragma once

#include "core/ui/UiMgr.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;

/// A floating damage number. Spawned at a point of the world, it follows that point sideways on the screen.
class UINumber : public Component {
public:
    Table<Ref<Image>> NumImage;
    UiMgr::NumSpriteEnum color = UiMgr::NumSpriteEnum::Yellow;
    Ref<Object> hurtNum;  // the child that drifts
    float showTime = 0;   // of the drift
    float deadTime = 0;   // shown after the drift
    float Xmove = 0, Ymove = 0;
    SCENE_FIELDS(NumImage, color, hurtNum, showTime, deadTime, Xmove, Ymove)

    void SetImaNum(int num);

    void onCreate() override;
    void onEnable() override;
    void onAfterFrame() override;
    void onDisable() override;

private:
    Vec3 TFWorldPosition;
    Vec3 inithurtNumLocalV3;
};

}  // namespace ember
