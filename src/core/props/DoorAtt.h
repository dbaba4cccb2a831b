#pragma once

#include "core/props/HeroTrigger.h"

namespace ember {

/// A door that the hero shoulders through in slow motion.
class DoorAtt : public HeroTrigger {
public:
    Template Cullet;
    double creatTime = 0;  // from the bump to the break
    AudioClip breakAC;
    SCENE_FIELDS(Cullet, creatTime, breakAC)

    bool isBumped() const { return creatEffect; }

    void onFrame() override;

private:
    void onHeroEnter(Ref<Player> hero) override;

    bool creatEffect = false;  // bumped
    double tempCreatt = 0;
};

}  // namespace ember
