/*
 * Tells from the save data which goods of the set are owned, a level above zero being the mark,
 * unlocks them and opens their offer bags. No save is requested here: that is left to the caller,
 * as in a grant run by `Purchase::pay`.
 */
#include "store/purchase/HeroSet.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "store/bags/PetsBuyBag.h"
#include "store/bags/PlayerBuyBag.h"
#include "store/bags/WingBuyBag.h"

namespace ember {

bool HeroSet::ownsHero() const {
    return Data::self->savePlayers[hero].level > 0;
}

bool HeroSet::ownsWing() const {
    return Data::self->saveNormalWings[wing].stageLevel > 0;
}

bool HeroSet::ownsPet() const {
    return Data::self->savePetLevels[pet] > 0;
}

void HeroSet::unlockAll() const {
    Data::self->unlockHero(hero);
    Data::self->unlockWing(wing);
    Data::self->unlockPet(pet);
}

void HeroSet::openHeroBag(int payPoint) const {
    UiMgr::self->playerBuyBag->open(hero, payPoint);
}

void HeroSet::openWingBag() const {
    // The bag is told only the hero, so the wing goes into that hero's record first.
    Data::self->savePlayers[hero].normalWingI = wing;
    UiMgr::self->wingBuyBag->open(hero);
}

void HeroSet::openPetBag() const {
    UiMgr::self->petSelect = pet;
    UiMgr::self->petsBuyBag->show();
}

}  // namespace ember
