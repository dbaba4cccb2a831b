#pragma once

#include "battle/bosses/BossPhase.h"

namespace ember {

/// The second phase of the two-phase boss. It is hurt through its `BossPart`s, and its death wins the battle.
class Boss0B : public BossPhase {
public:
    SCENE_FIELDS_AFTER(BossPhase, hurtMultiple)

    using Biont::SetReceiveAttack;
    /// Takes `attack` as it is: the parts apply `hurtMultiple`.
    void SetReceiveAttack(int attack, const Vec3& force, bool isCrit) override;

private:
    void SetInit() override;
    void stepPhase() override;
    void retireParts();
};

}  // namespace ember
