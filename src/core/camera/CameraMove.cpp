#include "core/camera/CameraMove.h"

#include "battle/hero/Player.h"
#include "core/camera/BossFraming.h"
#include "core/camera/romArea.h"
#include "core/state/Data.h"
#include "core/time/TimeScaleTool.h"
#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

// Factors on the damping speed.
constexpr double onWall = 1.5, carried = 10, falling = 8, centring = 0.08, zooming = 4;

// A room's ends, in which the camera stops leading the hero.
constexpr double entryMargin = 3, exitMargin = 4;
constexpr double entryFocus = 4;  // where it looks while it closes in, from the room's start
constexpr double settledDepth = 0.5, exitEdge = 1;

/// The zoom's slow motion bypasses the counted pause, but must not lift one.
void setTimeScaleUnlessPaused(double scale) {
    if (!TimeScaleTool::GetCurIsPause()) Clock::setTimeScale(scale);
}

/// What the near zoom changes, as a local of its sequence: it gives it all back however the sequence ends. A fly
/// section hides the side camera, and ends the sequence with it, at any point of the zoom.
class NearZoom {
public:
    explicit NearZoom(CameraMove& camera) : camera_(&camera) {
        camera.boolnear = true;
        camera.cameraDampSpeed *= zooming;
        camera.deepth = camera.savedeepth * camera.nearScale;
        camera.wide = camera.savewide * camera.wideScale;
        setTimeScaleUnlessPaused(camera.timescale);
    }
    NearZoom(const NearZoom&) = delete;
    NearZoom& operator=(const NearZoom&) = delete;
    ~NearZoom() {
        endSlowMotion();
        if (!camera_) return;
        camera_->boolnear = false;
        camera_->cameraDampSpeed /= zooming;
    }

    /// Normal time and framing; the camera still catches up quickly until the zoom ends.
    void endSlowMotion() {
        if (!std::exchange(isSlow_, false)) return;
        setTimeScaleUnlessPaused(1);
        if (!camera_) return;
        camera_->deepth = camera_->savedeepth;
        camera_->wide = camera_->savewide;
    }

private:
    Ref<CameraMove> camera_;
    bool isSlow_ = true;
};

}  // namespace

REGISTER_COMPONENT(romArea)
REGISTER_COMPONENT(CameraMove)

void CameraMove::onCreate() {
    self = this;
    thisCamera = get<Camera>();
}

void CameraMove::onStart() {
    savedeepth = deepth;
    savewide = wide;
}

void CameraMove::onAfterFrame() {
    if (!Data::self || !findTarget()) return;
    if (slerp_) thisCamera->fieldOfView = lerp(thisCamera->fieldOfView, targetView_, Clock::deltaTime() / duration);

    const double damping = Clock::deltaTime() * cameraDampSpeed;
    bool isFramingBosses = false;
    if (Data::self->curGameMode == GameMode::RunAttack) {
        isFramingBosses = frameBosses(damping);
        if (!isFramingBosses) frameRoom(Player::self->position().z, damping);
    } else if (!boolnear) {
        rise_ = lerp(rise_, 0, damping);
        // Gradually, or the picture would jump as an arena is cleared.
        wide = lerp(wide, savewide, damping);
        deepth = lerp(deepth, savedeepth, damping);
    }
    // A boss's leap is quick, and the camera must keep up with it.
    follow(*Player::self, isFramingBosses ? damping * BossFraming::hurry : damping);
}

bool CameraMove::findTarget() {
    // Only the pure-attack chain replaces its hero without a new level.
    if (Data::self->curChapterMode == ChapterMode::InfiniteFight) isFindTarget = false;
    if (!Player::self) return false;
    if (lookTarget) return true;
    if (std::exchange(isFindTarget, true)) return false;
    lookTarget = Player::self->object();
    SetMoveToLookTarget();
    return true;
}

Vec3 CameraMove::desiredPosition() const {
    return lookTarget->position() + Vec3{deepth, heigh + rise_, wide};
}

void CameraMove::frameRoom(double heroZ, double damping) {
    for (const Ref<romArea>& room : rooms) {
        const double startZ = room->start->position().z, endZ = room->end->position().z;
        if (heroZ <= startZ || heroZ >= endZ) continue;

        const double roomDepth = attckDeepth * savedeepth;
        deepth = lerp(deepth, roomDepth, damping);
        if (heroZ > startZ + entryMargin && heroZ + exitMargin < endZ) {
            wide = lerp(wide, 0, damping * centring);
        } else if (std::abs(deepth - roomDepth) > settledDepth && heroZ + exitEdge < endZ) {
            wide = lerp(wide, startZ - heroZ + entryFocus, damping);
        } else {
            wide = position().z - heroZ;
        }
        return;
    }
}

bool CameraMove::frameBosses(double damping) {
    const double roomDepth = attckDeepth * savedeepth;
    const Vec3 target = lookTarget->position();
    const std::optional<BossFraming> framing = BossFraming::of(*thisCamera, target, roomDepth, heigh);
    if (boolnear || !framing) {
        rise_ = lerp(rise_, 0, damping);
        return false;
    }
    // It hurries back to see all, and closes in gently.
    deepth = lerp(deepth, framing->depth(), framing->depth() > deepth ? damping * BossFraming::hurry : damping);
    wide = lerp(wide, framing->lead(), damping * BossFraming::hurry);
    rise_ = lerp(rise_, framing->riseAt(deepth), damping * BossFraming::hurry);
    return true;
}

void CameraMove::follow(const Player& hero, double damping) {
    const Vec3 goal = desiredPosition();
    Vec3 at = position();
    if (hero.curIsCollideGround || hero.curIsCollideWall) {
        if (!boolnear) at.z = goal.z;
        return object().setPosition(lerp(at, goal, hero.curIsCollideGround ? damping : damping * onWall));
    }

    if (hero.curIsOnRope || hero.curIsDisControl) at = lerp(at, goal, damping * carried);
    if (const double height = lookTarget->position().y; height >= minH && height <= maxH) {
        // It does not rise with a jump, but hurries after a fall.
        at = at.y <= goal.y ? goal.withY(at.y) : lerp(at.withZ(goal.z), goal, damping * falling);
    }
    object().setPosition(at);
}

void CameraMove::cameraNear() {
    // A second zoom would be ended by the first one's return.
    if (!boolnear) run(zoomNear());
}

Sequence CameraMove::zoomNear() {
    NearZoom zoom(*this);
    co_await seconds(duration);
    zoom.endSlowMotion();
    co_await seconds(duration);
}

void CameraMove::skillCameraOpen(bool isOpen) {
    skillCamera->setActive(isOpen);
}

void CameraMove::skillCameraOpen(bool isOpen, int view) {
    skillCameraOpen(isOpen);
    skillCamera->get<Camera>()->fieldOfView = view;
}

void CameraMove::setCameraView(int a) {
    thisCamera->fieldOfView = a;
}

void CameraMove::setCmaeraViewSlerp(int end, double /*duration*/) {
    slerp_ = true;
    targetView_ = end;
}

void CameraMove::SetMoveToLookTarget() {
    if (lookTarget) object().setPosition(desiredPosition());
}

}  // namespace ember
