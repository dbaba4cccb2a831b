#pragma once

#include "core/props/HeroTrigger.h"

namespace ember {

class SpringPath;

/// A pad that bounces when the hero touches it and throws them along its track.
class Spring : public HeroTrigger {
public:
    Ref<SpringPath> springPath;  // its parent's if none is set
    Template colliderEffectObj;
    AudioClip colliderAC;
    SCENE_FIELDS(springPath, colliderEffectObj, colliderAC)

    void onCreate() override;

private:
    void onHeroEnter(Ref<Player> hero) override;
    void bounce();

    Vec3 initScale;
};

}  // namespace ember
