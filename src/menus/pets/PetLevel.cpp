/*
 * Works out a pet's level, cap and next upgrade prices from the saved level and the cost table,
 * afresh on each call, so a result goes stale once the level rises.
 */
#include "menus/pets/PetLevel.h"

#include <cmath>

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"

namespace ember {

PetLevel PetLevel::of(int petI) {
    const int level = Data::self->savePetLevels[petI];
    const upPetNeedCost& cost = UiMgr::self->upPetCost[petI];
    // Coins grow linearly, food and diamonds by powers: with costCliff 2, level 1 gives growth 1
    // and level 3 gives 4.
    const float growth = std::pow(cost.costCliff, static_cast<float>(level - 1));
    return {
        .petLevel = level,
        .maxLevel = cost.maxLevel,
        .upCostCoin = cost.coinBase + level * cost.coinAddWithLevel,
        .upCostPetFood = toInt(static_cast<float>(cost.petFoodBase) * growth),
        .upGradeDiomandCost = toInt(static_cast<float>(cost.diamondBase) * growth),
    };
}

bool PetLevel::canAffordNextLevel() const {
    const Data& data = *Data::self;
    const bool hasCoinsAndFood = data.saveCoin >= upCostCoin && data.savePetFood >= upCostPetFood;
    return canRise() && (hasCoinsAndFood || data.saveDiamond >= upGradeDiomandCost);
}

}  // namespace ember
