#pragma once

#include "core/props/HeroTrigger.h"

namespace ember {

/// A zone that hurts the hero each time they enter it.
class TriggerAttack : public HeroTrigger {
public:
    int attackBase = 0;
    int addAttackWithLevel = 0;
    SCENE_FIELDS(attackBase, addAttackWithLevel)

    void onEnable() override { takeLevel(); }
    void onStart() override { takeLevel(); }

private:
    void takeLevel();
    void onHeroEnter(Ref<Player> hero) override;

    int curAttack = 0;
};

}  // namespace ember
