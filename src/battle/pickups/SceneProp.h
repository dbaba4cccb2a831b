#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace ember {

/// A hazard that hurts the hero on contact.
class SceneProp : public Component {
public:
    struct Dead {
        Template EffectObj;
        AudioClip AC;
        Ref<Object> TF;  // removed in place of the hazard's own object
        SCENE_FIELDS(EffectObj, AC, TF)
    };

    /// By which a bomb finds hazards.
    static constexpr std::string_view tag = "DangerProp";

    Table<int> attackWithLevels = Table<int>(5);
    bool isTriggerDead = false;  // removed after hurting the hero
    bool isAutoDead = false;     // removed once the hero is `autoDeadDistance` past it
    float autoDeadDistance = 0;
    Dead dead;
    SCENE_FIELDS(attackWithLevels, isTriggerDead, isAutoDead, autoDeadDistance, dead)

    void SetDead();

    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    void readAttack();

    int curAttack = 0;
    bool isStarted = false;
};

}  // namespace ember
