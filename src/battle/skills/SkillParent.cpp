/*
 * Steps through a skill's objects in time with the owner's animation clip. Each frame may show one
 * further step, then checks whether the skill is over, and lastly hides or loops the steps already
 * shown. A step may wait for a clip time or for the previous step's object to be hidden.
 */
#include "battle/skills/SkillParent.h"

#include "battle/body/Biont.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(SkillParent)

void SkillParent::onCreate() {
    parentBiont = object().getInParents<Biont>();
}

void SkillParent::onEnable() {
    curStepI = 0;
}

void SkillParent::onDisable() {
    for (const Step& step : steps) step.Obj->hide();
    hide();
}

void SkillParent::onFrame() {
    const AnimatorStateInfo& state = parentBiont->curAnimatorStateInfo;
    // Nothing advances while the owner plays another clip.
    if (!state.isName(clip())) return;

    if (steps.has(curStepI)) showNextStep(state.normalizedTime);
    const auto isShowing = [](const Step& step) { return step.Obj->isActive(); };
    if (!steps.has(curStepI) && state.normalizedTime >= 1 && std::ranges::none_of(steps, isShowing)) hide();
    tendShownSteps(state.normalizedTime);
}

void SkillParent::showNextStep(double time) {
    const Step& step = steps[curStepI];
    const bool isDue = step.showType == Step::ShowType::WithAinm
                           ? time >= step.showTypeAinm
                           : curStepI == 0 || !steps[curStepI - 1].Obj->isActive();
    if (!isDue) return;
    // The clip jumps to the step's own time, letting a skill wait on one step and then resume at a
    // chosen pose.
    if (step.showType == Step::ShowType::WaitAndPlayAnim) replayFrom(step.showTypeAinm);
    ++curStepI;
    step.Obj->show();
}

void SkillParent::tendShownSteps(double time) {
    for (int i = 0; i < curStepI; ++i) {
        const Step& step = steps[i];
        if (!step.Obj->isActive()) continue;
        if (step.isHideWithAinm && time >= step.hideWithAinm) {
            // Hiding takes precedence over looping. A loop from 0.4 to 0.6 jumps back at 0.6 until
            // the step is hidden, which also keeps the clip from reaching its end.
            step.Obj->hide();
        } else if (step.isLoopAnim && time >= step.loopAnim.end) {
            replayFrom(step.loopAnim.start);
        }
    }
}

void SkillParent::replayFrom(double time) {
    parentBiont->myAnimator->play(clip(), time);
}

std::string SkillParent::clip() const {
    return concat("Skill", skillI);
}

}  // namespace ember
