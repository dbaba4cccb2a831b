#pragma once

#include "battle/enemies/Enemy.h"

namespace ember {

/// A monster that stays where a level has put it and hurts the hero on contact. It idles in the state `Move`.
class SceneEnemy : public Enemy {
public:
    SCENE_FIELDS_AFTER(Enemy, deadEffect, hurtEffectObjs)

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, const Vec3& force, bool isCrit) override;

    void onFrame() override;
    void onTriggerEnter(Collider& other) override { hurtOnContact(other); }

private:
    void SetInit() override { SetState(StateType::Move); }
};

}  // namespace ember
