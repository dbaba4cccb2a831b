#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Player;

/// A trigger that only what is on the hero's layer can set off.
class HeroTrigger : public Component {
public:
    void onTriggerEnter(Collider& other) final;

private:
    /// `hero` is empty if the collider's object is not the hero itself.
    virtual void onHeroEnter(Ref<Player> hero) = 0;
};

}  // namespace ember
