/*
 * Keeps the index of the next step to show and moves it on by at most one a frame; the steps
 * before it are checked for hiding, and disabling hides them all.
 */
#include "core/behaviours/MoveParent.h"

#include "core/time/TimeMgr.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(MoveParent)

void MoveParent::waitFor(int stepI) {
    curMoveStepI = stepI;
    // The delay counts from the showing of the step before: if that came at 3 and the delay is 2,
    // this one is due at 5.
    if (moveSteps.has(stepI)) curShowDelayTime = TimeMgr::time() + moveSteps[stepI].showDelayTime;
}

bool MoveParent::isNextDue() const {
    if (!moveSteps.has(curMoveStepI)) return false;
    if (moveSteps[curMoveStepI].isShowWithDelayTime) return TimeMgr::time() >= curShowDelayTime;
    return curMoveStepI == 0 || !moveSteps[curMoveStepI - 1].Obj->isActive();
}

void MoveParent::onFrame() {
    if (isNextDue()) {
        MoveStep& step = moveSteps[curMoveStepI];
        step.curHideDelayTime = TimeMgr::time() + step.hideDelayTime;
        step.Obj->show();
        waitFor(curMoveStepI + 1);
    }
    // Only steps already shown in this run have a fresh hide time.
    for (int i = 0; i < curMoveStepI; ++i) {
        const MoveStep& step = moveSteps[i];
        if (step.isHideWithDelayTime && TimeMgr::time() >= step.curHideDelayTime) step.Obj->hide();
    }
}

void MoveParent::onDisable() {
    for (const MoveStep& step : moveSteps) step.Obj->hide();
    hide();
}

}  // namespace ember
