#pragma once

#include "core/ui/AchievePanel.h"

namespace ember {

/// A hero, wing and pet that the store sells together and one by one.
struct HeroSet {
    int hero;
    int wing;
    int pet;

    bool ownsHero() const;
    bool ownsWing() const;
    bool ownsPet() const;
    bool ownsAll() const { return ownsHero() && ownsWing() && ownsPet(); }
    void unlockAll() const;

    AchiveItemPro heroReward() const { return {achieveType::Player, 1, hero}; }
    AchiveItemPro wingReward() const { return {achieveType::Wing, 1, wing}; }
    AchiveItemPro petReward() const { return {achieveType::Pet, 1, pet}; }

    // What a special user gets in place of a payment: the good's offer bag, prepared for it. The bag is told its hero,
    // and the current hero stays as it is: the store opens over a run too, whose hero would take on the other's
    // skills, and over hero selection, which would start the next run with a hero that may not be owned.
    void openHeroBag(int payPoint) const;
    void openWingBag() const;
    void openPetBag() const;
};

constexpr HeroSet hero2Set{.hero = 2, .wing = 3, .pet = 3};

}  // namespace ember
