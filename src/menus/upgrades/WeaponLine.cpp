/*
 * Works out a hero's place on the weapon line and the price of the next step from one running
 * level. Steps return new values; nothing reaches the game state until save() is called.
 */
#include "menus/upgrades/WeaponLine.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"

namespace ember {

namespace {

const UiMgr::upNeedCost& costRow(const WeaponLine& line) {
    return UiMgr::self->weaponUpCost[line.playerI].Cost[line.weaponI];
}

}  // namespace

WeaponLine WeaponLine::of(int playerI) {
    const Data::SavePlayer& saved = Data::self->savePlayers[playerI];
    return {playerI, saved.weaponI, saved.weaponsLevel};
}

WeaponLine WeaponLine::current() {
    return of(Data::self->curPlayerI);
}

int WeaponLine::subLevel() const {
    // Levels count from 1, hence the subtraction: with five per weapon, level 13 is sublevel 2.
    return (level - 1) % Data::levelsPerWeapon;
}

bool WeaponLine::canIntensify() const {
    return subLevel() < Data::levelsPerWeapon - 1;
}

int WeaponLine::intensifyCoins() const {
    // With a base of 100 and 50 per level, sublevel 2 costs 200 coins.
    return costRow(*this).CoinBase + subLevel() * costRow(*this).CoinAddWithLevel;
}

int WeaponLine::advanceDiamonds() const {
    return costRow(*this).advanceNeedJewel;
}

int WeaponLine::oneKeyDiamonds() const {
    return costRow(*this).oneKeyAdvanceNeedJewel;
}

bool WeaponLine::canAffordNextStep() const {
    if (canIntensify()) return Data::self->saveCoin >= intensifyCoins();
    // At the end of the line neither step is possible, so the result is false whatever the
    // balance.
    return canAdvance() && Data::self->saveDiamond >= advanceDiamonds();
}

WeaponLine WeaponLine::advanced() const {
    if (weaponI >= lastWeaponI) return {playerI, weaponI, maxLevel};
    // From weapon 1 this gives weapon 2 at level 11, skipping any sublevels left.
    return {playerI, weaponI + 1, (weaponI + 1) * Data::levelsPerWeapon + 1};
}

void WeaponLine::save() const {
    Data::SavePlayer& saved = Data::self->savePlayers[playerI];
    saved.weaponI = weaponI;
    saved.weaponsLevel = level;
    Data::self->SetSaveData();
}

}  // namespace ember
