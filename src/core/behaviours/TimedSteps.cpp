/*
 * Runs lists of delayed steps on the clock of TimeMgr, at most one step a frame. Enabling goes
 * back to step 0; the frame update applies the step that is due, then sets the wait for the next.
 * The subclasses supply only what a step does to the component they look up at creation.
 */
#include "battle/body/Biont.h"
#include "core/time/TimeMgr.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {

/// Goes through a list each time it is enabled; each step's delay counts from the step before.
template <class Step>
class TimedSteps : public Component {
public:
    Table<Step> steps;
    bool isAutoHide = false;
    SCENE_FIELDS(steps, isAutoHide)

    void onEnable() override { waitFor(0); }
    void onFrame() override {
        // Past the end from the frame after the last step, or from the first frame if the list is
        // empty.
        if (!steps.has(curStepI)) {
            if (isAutoHide) hide();
        } else if (TimeMgr::time() >= curDelayTime) {
            apply(steps[curStepI]);
            // The wait counts from the frame that applied this step, so lateness carries over:
            // with delays 1 and 2, a first step applied at 1.02 makes the second due at 3.02.
            waitFor(curStepI + 1);
        }
    }

private:
    virtual void apply(const Step& step) = 0;

    void waitFor(int stepI) {
        curStepI = stepI;
        if (steps.has(stepI)) curDelayTime = TimeMgr::time() + steps[stepI].delayTime;
    }

    int curStepI = 0;
    double curDelayTime = 0;
};

struct GravityStep {
    double delayTime = 0;
    bool isUseGravity = false;
    SCENE_FIELDS(delayTime, isUseGravity)
};

/// Switches the gravity of the rigid body that it is part of.
class ChangeRigidbody : public TimedSteps<GravityStep> {
public:
    using Step = GravityStep;

    void onCreate() override { parentRigidbody = object().getInParents<Rigidbody>(); }

private:
    void apply(const Step& step) override { parentRigidbody->useGravity = step.isUseGravity; }

    Ref<Rigidbody> parentRigidbody;
};

struct RotationStep {
    double delayTime = 0;
    Vec3 localRotationV3;
    bool isToInitRotation = false;
    SCENE_FIELDS(delayTime, localRotationV3, isToInitRotation)
};

/// Turns the fighting body that it is part of.
class ChangeRotation : public TimedSteps<RotationStep> {
public:
    using Step = RotationStep;

    void onCreate() override { parentBiont = object().getInParents<Biont>(); }
    void onEnable() override {
        TimedSteps::onEnable();
        // Read again at each enable. No step has turned the body yet in this run, as steps are
        // applied only from onFrame.
        initLocalRotationV3 = parentBiont->object().localEuler();
    }

private:
    void apply(const Step& step) override {
        parentBiont->object().setLocalEuler(step.isToInitRotation ? initLocalRotationV3 : step.localRotationV3);
    }

    Ref<Biont> parentBiont;
    Vec3 initLocalRotationV3;
};

REGISTER_COMPONENT(ChangeRigidbody)
REGISTER_COMPONENT(ChangeRotation)

}  // namespace ember
