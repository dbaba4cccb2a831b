#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace ember {

class Player;

/// A power-up placed in a level; used up when the hero touches it.
class Prop : public Component {
public:
    enum class PropEnum { Shield, Bomb, ChangeCoin, Hp, Magnet };

    PropEnum propEnum = PropEnum::Shield;
    float effectRadius = 0;  // of the bomb
    Template effectObj;      // on each thing that the bomb removes
    AudioClip effectAC;
    SCENE_FIELDS(propEnum, effectRadius, effectObj, effectAC)

    void onTriggerEnter(Collider& other) override;

private:
    void applyTo(Player& hero);
    void explode();
};

}  // namespace ember
