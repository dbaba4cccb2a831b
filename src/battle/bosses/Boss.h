#pragma once

#include "battle/enemies/ArenaEnemy.h"

namespace ember {

/// A big melee enemy that notices the hero from further away than it can hit. It drops no diamonds.
class Boss : public ArenaEnemy {
public:
    float attackCheckDistance = 0;

    /// Scene data's `isBoss` is kept apart from the flag that hiding clears.
    template <class Visitor>
    void listFields(Visitor& visit) {
        ArenaEnemy::listFields(visit);
        visit("attackCheckDistance, isBoss", attackCheckDistance, isBossByTemplate_);
    }

private:
    void SetInit() override;
    Sweep sweep() const override { return Sweep::Tagged; }
    double turnHeight() const override { return attackDistance / 2; }
    double noticeRadius() const override { return attackCheckDistance; }
    double strikeRadius() const override { return attackDistance; }

    bool isBossByTemplate_ = false;
};

}  // namespace ember
