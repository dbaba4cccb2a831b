#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A piece of the level that bursts or moves as the hero comes by.
class grounTrap : public Component {
public:
    enum class trapType {
        groundTrap,  // bursts once the hero is half of `R` past it
        elevlatorU,  // moves when the hero is within `R` before it, or, if that is negative, that far past it
        elevatorD,   // moves `duration` after the hero has stepped on it
        door,        // as `elevlatorU`
    };

    trapType trap_type = trapType::groundTrap;
    double duration = 0;
    double speed = 0;  // seconds for the move
    Vec3 Diretion;     // the move
    double R = 0;
    Template boomEffect;
    AudioClip destroyAC;
    SCENE_FIELDS(trap_type, duration, speed, Diretion, R, boomEffect, destroyAC)

    void onFrame() override;
    void onCollisionEnter(const Collision& collision) override;

private:
    void burst();
    Sequence giveWay();

    bool istween = false;
    bool on = false;
};

}  // namespace ember
