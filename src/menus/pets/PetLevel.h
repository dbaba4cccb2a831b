#pragma once

namespace ember {

/// One pet's level against its cap, and what the next level costs: coins with food, or diamonds alone.
struct PetLevel {
    int petLevel = 0;
    int maxLevel = 0;
    int upCostCoin = 0, upCostPetFood = 0, upGradeDiomandCost = 0;

    static PetLevel of(int petI);

    bool isOwned() const { return petLevel > 0; }
    bool isFull() const { return petLevel >= maxLevel; }
    bool canRise() const { return isOwned() && !isFull(); }
    bool canAffordNextLevel() const;
};

}  // namespace ember
