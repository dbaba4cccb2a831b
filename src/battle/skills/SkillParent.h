#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Biont;

/// Shows a skill's objects step by step as its owner plays "Skill" + `skillI`. The owner stays in its skill state
/// until this hides itself, which it does once the clip is over and no step is showing.
class SkillParent : public Component {
public:
    struct Step {
        enum class ShowType { WithAinm, WaitLastHide, WaitAndPlayAnim };
        struct LoopAnim {
            float start = 0, end = 0;
            SCENE_FIELDS(start, end)
        };

        Ref<Object> Obj;
        ShowType showType = ShowType::WithAinm;
        float showTypeAinm = 0;  // when it is shown, or for `WaitAndPlayAnim` where the clip goes on from
        bool isHideWithAinm = false;
        float hideWithAinm = 0;
        bool isLoopAnim = false;  // that part of the clip repeats while the step shows
        LoopAnim loopAnim;
        SCENE_FIELDS(Obj, showType, showTypeAinm, isHideWithAinm, hideWithAinm, isLoopAnim, loopAnim)
    };

    int skillI = 0;
    Table<Step> steps;
    bool curIsControlMove = false;  // the owner may move during the skill
    float curControlMoveSpeed = 0;
    SCENE_FIELDS(skillI, steps, curIsControlMove, curControlMoveSpeed)

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

private:
    void showNextStep(double time);
    void tendShownSteps(double time);
    void replayFrom(double time);
    std::string clip() const;

    Ref<Biont> parentBiont;
    int curStepI = 0;
};

}  // namespace ember
