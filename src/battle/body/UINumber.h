#pragma once

#include "core/ui/UiMgr.h"
#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

namespace ember {

class Camera;
class Image;

/// A floating damage number. Spawned at a point of the world, it follows that point sideways on the screen. Numbers
/// that would cover each other are spread into a column, whichever body showed them.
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
    /// Around the digits that it shows, in canvas space.
    Box shownBox() const;

    /// Places every shown number for this step: the newest where its hit was, and each older one that would cover a
    /// newer one lifted just above it. So a burst of hits stands as a column, and a number that rises into an older
    /// one pushes it on ahead.
    static void spreadShownNumbers(const Camera& camera);
    /// Where it stands on the canvas when no other number is in its way.
    Vec3 ownPlace(const Camera& camera) const;

    Vec3 TFWorldPosition;
    Vec3 inithurtNumLocalV3;
};

}  // namespace ember
