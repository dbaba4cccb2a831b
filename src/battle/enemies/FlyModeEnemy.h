#pragma once

#include "battle/enemies/Enemy.h"

namespace ember {

/// Flies straight ahead and hurts the hero on contact. Its `maxHp` counts hits. Nobody targets it or waits for it.
class FlyModeEnemy : public Enemy {
public:
    float moveSpeed = 0;
    float destroyTime = 5;  // after which it leaves by itself
    SCENE_FIELDS_AFTER(Enemy, moveSpeed, destroyTime)

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, const Vec3& force, bool isCrit) override;

    void onFrame() override;
    void onTriggerEnter(Collider& other) override { hurtOnContact(other); }

private:
    void SetInit() override;
};

}  // namespace ember
