#pragma once

#include "battle/enemies/ArmedEnemy.h"

namespace ember {

/// One phase of the two-phase boss: it paces between two marks and prefers a skill to an attack. The hero cannot
/// target it, but the live count includes it.
class BossPhase : public ArmedEnemy {
public:
    float skillMinCd = 0, skillMaxCd = 0;
    Ref<Object> moveRangeStartTF, moveRangeEndTF;  // the start has the smaller z
    SCENE_FIELDS_AFTER(ArmedEnemy, bodyRadius, skillMinCd, skillMaxCd, moveRangeStartTF, moveRangeEndTF)

    int curMoveNum = 0;  // -1 toward the start mark, 1 toward the end mark

    void onCreate() override;
    void onFrame() override;

protected:
    void SetInit() override;
    float nextSkillCd() const override;
    /// The wait for the next move pick, and the cooldowns.
    void countDown();
    /// The frame step while the hero is there: each phase has its own order of the countdown and the state step.
    virtual void stepPhase() = 0;

    float curMoveSelectCD = 0;

private:
    bool isBossBody() const override { return true; }
    Vec3 strikeCenter() const override { return position(); }
    void stepMove() override;
    void selectMove();
    bool canWalk(int direction) const;
};

}  // namespace ember
