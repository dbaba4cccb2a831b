#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Shows a chain of objects one after the other: each after a delay, or once the one before is hidden again.
class MoveParent : public Component {
public:
    struct MoveStep {
        Ref<Object> Obj;
        bool isShowWithDelayTime = false;
        double showDelayTime = 0;
        bool isHideWithDelayTime = false;
        double hideDelayTime = 0;
        SCENE_FIELDS(Obj, isShowWithDelayTime, showDelayTime, isHideWithDelayTime, hideDelayTime)

        double curHideDelayTime = 0;
    };

    Table<MoveStep> moveSteps;
    SCENE_FIELDS(moveSteps)

    void onEnable() override { waitFor(0); }
    void onFrame() override;
    void onDisable() override;

private:
    void waitFor(int stepI);
    bool isNextDue() const;

    int curMoveStepI = 0;
    double curShowDelayTime = 0;
};

}  // namespace ember
