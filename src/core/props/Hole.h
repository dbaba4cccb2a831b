#pragma once

#include "core/props/HeroTrigger.h"

namespace ember {

/// A pit: hurts the hero and sets them down on the far side.
class Hole : public HeroTrigger {
public:
    Table<Ref<Object>> points;    // revive points, in level order
    Table<int> attackWithLevels;  // by enemy level
    Template reviveEffectObj;
    SCENE_FIELDS(points, attackWithLevels, reviveEffectObj)

    /// The first point ahead of the hero, else the last.
    Vec3 GetReviveV3(const Vec3& playerV3) const;

private:
    void onHeroEnter(Ref<Player> hero) override;
    Sequence revive(Ref<Player> player, Vec3 reviveV3);
};

}  // namespace ember
