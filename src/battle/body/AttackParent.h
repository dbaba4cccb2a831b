#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Biont;

/// One melee attack of an enemy: shown with the clip "Attack" + `attackI`, it lands once and hides when the clip ends.
class AttackParent : public Component {
public:
    int attackI = 0;
    float attackWithAima = 0;  // the normalized time at which it lands
    int attackDistance = 0;
    int attackBase = 0;
    int attackAddWithLevel = 0;
    Vec3 forceV3;  // in the body's own axes
    Table<Ref<Object>> showObjs;
    SCENE_FIELDS(attackI, attackWithAima, attackDistance, attackBase, attackAddWithLevel, forceV3, showObjs)

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

private:
    void land();

    Ref<Biont> parentBiont;
    int curAttack = 0;
    bool isWaitAttack = false;
};

}  // namespace ember
