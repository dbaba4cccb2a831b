#pragma once

#include "core/camera/Shake.h"
#include "engine/scene/Component.h"

namespace ember {

class Camera;
class Player;
class romArea;

/// The side camera of a chapter. It finds the hero by itself and trails them at an offset.
class CameraMove : public Component {
public:
    static inline Ref<CameraMove> self;

    Table<Ref<romArea>> rooms;
    double deepth = 0, heigh = 0, wide = 0;  // the offset from the target on x, y and z
    double cameraDampSpeed = 10;
    double minH = 0, maxH = 0;            // an airborne hero outside these heights is not followed
    double attckDeepth = 1;               // factor on the depth inside a room
    double timescale = 0.4;               // during the near zoom
    double nearScale = 1, wideScale = 1;  // factors on depth and lead during the near zoom
    double duration = 0.9;
    Ref<Object> skillCamera;
    SCENE_FIELDS(rooms, deepth, heigh, wide, cameraDampSpeed, minH, maxH, attckDeepth, timescale, nearScale, wideScale,
                 duration, skillCamera)

    Ref<Camera> thisCamera;
    Ref<Object> lookTarget;
    bool isFindTarget = false;
    bool boolnear = false;
    double savedeepth = 0, savewide = 0;

    void onCreate() override;
    void onStart() override;
    void onAfterFrame() override;

    /// Zooms in with slow motion, and out again.
    void cameraNear();
    void shakeScreen() { shake_.start(*this, object()); }
    void skillCameraOpen(bool isOpen);
    void skillCameraOpen(bool isOpen, int view);
    void setCameraView(int a);
    /// The pace is the field `duration`, whatever the caller passes.
    void setCmaeraViewSlerp(int end, double duration);
    void SetMoveToLookTarget();

private:
    bool findTarget();
    Vec3 desiredPosition() const;
    void frameRoom(double heroZ, double damping);
    /// Steps back, aside and up until every boss that fights, and the hero, stand inside the picture, whatever the
    /// width of the screen; never nearer than the room's framing. False when no boss fights.
    bool frameBosses(double damping);
    void follow(const Player& hero, double damping);
    Sequence zoomNear();

    /// How far the camera stands above its usual height, so that stepping back shows more sky and no more ground.
    double rise_ = 0;
    bool slerp_ = false;
    int targetView_ = 0;
    Shake shake_;
};

}  // namespace ember
