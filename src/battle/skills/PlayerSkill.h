#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// How an enemy's skill is timed against its clip. The owner shows this object to fire the skill.
class PlayerSkill : public Component {
public:
    /// The part of the clip that repeats while the skill's object is shown.
    struct RangeLoopAnimClass {
        bool isRangeLoop = false;
        float start = 0, end = 0;
        SCENE_FIELDS(isRangeLoop, start, end)
    };

    /// An object that is shown during the skill, at a point of the owner's body.
    struct ShowEffect {
        Ref<Object> targetTF, followTF;
        Vec3 localOffsetV3;
        SCENE_FIELDS(targetTF, followTF, localOffsetV3)
    };

    float FireWithAnim = 0;  // normalized time
    float FireTime = 0;      // the least it lasts; 0 ends it with its clip
    RangeLoopAnimClass _rangeLoopAnim;
    Table<ShowEffect> showEffects;
    SCENE_FIELDS(FireWithAnim, FireTime, _rangeLoopAnim, showEffects)

    void SetEffectsFollow();
    void setEffectsShown(bool isShown);
};

}  // namespace ember
