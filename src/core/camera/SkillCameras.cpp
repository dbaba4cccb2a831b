#include "core/camera/CameraRigs.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Clock.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Switches the skill close-up camera on and off by a list of timed steps. Skill effects carry it.
class ChangeBlackCamera : public Component {
public:
    enum class DestroyType { Null, Hide, RecycleOrDestroy };
    struct Step {
        float delayTime = 0;
        bool isShow = false;
        SCENE_FIELDS(delayTime, isShow)
    };

    Table<Step> steps;
    DestroyType destroyType = DestroyType::Null;
    SCENE_FIELDS(steps, destroyType)

    void onEnable() override { waitFor(0); }

    void onFrame() override {
        if (const auto camera = Camera::main(); camera && Data::self->curGameMode == GameMode::RunAttack) {
            camera->cullingMask = LayerMask::all().without(foregroundLayer);
        }
        if (TimeMgr::time() < curDelayTime_) return;
        if (steps.has(curStepI_)) {
            setCloseUp(steps[curStepI_].isShow);
            waitFor(curStepI_ + 1);
        } else if (destroyType == DestroyType::Hide) {
            hide();
        } else if (destroyType == DestroyType::RecycleOrDestroy) {
            Pool::SetRecycleOrDestroy(object());
        }
    }

    /// A skill that is cut short must not leave the close-up on.
    void onDisable() override {
        if (isCloseUp_ && steps.has(curStepI_)) setCloseUp(false);
    }

private:
    static constexpr int foregroundLayer = 11;

    void waitFor(int stepI) {
        curStepI_ = stepI;
        curDelayTime_ = steps.has(stepI) ? TimeMgr::time() + steps[stepI].delayTime : 0;
    }
    void setCloseUp(bool isOn) {
        isCloseUp_ = isOn;
        CameraRigs::showSkillCamera(isOn);
    }

    int curStepI_ = 0;
    double curDelayTime_ = 0;
    bool isCloseUp_ = false;
};
REGISTER_COMPONENT(ChangeBlackCamera)

/// An animated camera that stops game time while it plays. Its animator must run on unscaled time.
class PlayerCamera : public Component {
public:
    Ref<Object> FollowTargetTF;
    SCENE_FIELDS(FollowTargetTF)

    void onEnable() override { Clock::setTimeScale(0); }

    void onFrame() override {
        object().setPosition(FollowTargetTF->position());
        if (get<Animator>()->stateInfo().normalizedTime < 1) return;
        hide();
        Clock::setTimeScale(1);
    }
};
REGISTER_COMPONENT(PlayerCamera)

}  // namespace ember
