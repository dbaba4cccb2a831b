/*
 * Maps pay points to item lists and applies such lists to the game state. The two halves are
 * separate: `grant` handles items and `grantPrivilege` handles flags, so a caller that delivers a
 * pay point with both has to call both. The changes are made in Data, and saving them is left to
 * the caller.
 */
#include "services/payment/Goods.h"

#include <utility>

#include "core/state/Data.h"
#include "services/payment/PayPoint.h"

namespace ember::Goods {
namespace {

using enum achieveType;

/// A counted item always counts as granted, even when a take-back finds nothing to take.
bool grantOne(const AchiveItemPro& item) {
    Data& data = *Data::self;
    switch (item.actype) {
        case Coin: data.addCoins(item.achNum); return true;
        case Diamond: data.addDiamonds(item.achNum); return true;
        case Shield: data.addShields(item.achNum); return true;
        case PetFood: data.addPetFood(item.achNum); return true;
        case Feather: data.addFeathers(item.achNum); return true;
        case Player: return data.unlockHero(item.id);
        case Wing: return data.unlockWing(item.id);
        case Pet: return data.unlockPet(item.id);
        // The exchange sets the flag and hands back its old value, so the first grant returns true
        // and a repeated one false.
        case Skill4: return !std::exchange(data.isSkill4Buyed(item.id), true);
    }
    // Reached by a type without a case above; such an item is left out of the granted list.
    return false;
}

// For unlocks the id says which one; the amount of 1 is not read by grantOne.
constexpr AchiveItemPro hero(int playerI) {
    return {Player, 1, playerI};
}
constexpr AchiveItemPro wing(int wingI) {
    return {Wing, 1, wingI};
}
constexpr AchiveItemPro pet(int petI) {
    return {Pet, 1, petI};
}

}  // namespace

Items of(int payPoint) {
    using namespace PayPoint;
    // Relies on the wing numbers being consecutive and starting at wing 1: pay point 21 gives 21 -
    // 20 + 1, wing 2.
    if (payPoint >= wing1 && payPoint <= wing4) return {wing(payPoint - wing1 + 1)};
    // Pets count from 0, so there is no extra 1: pay point 26 gives pet 2.
    if (payPoint >= pet0 && payPoint <= pet4) return {pet(payPoint - pet0)};
    switch (payPoint) {
        case shields: return {{Shield, 10}};
        case smallCoinPack: return {{Coin, 10000}};
        case largeCoinPack: return {{Coin, 50000}};
        case smallDiamondPack: return {{Diamond, 50}};
        case mediumDiamondPack: return {{Diamond, 150}};
        case largeDiamondPack: return {{Diamond, 400}};
        case vip1: return {wing(0), {Coin, 2000}, {Diamond, 20}, {Shield, 3}};
        case vip2: return {wing(1), {Coin, 8000}, {Diamond, 80}};
        case vip3: return {wing(2), hero(1), {Coin, 20000}, {Diamond, 200}};
        case hero1: return {hero(1)};
        case hero1Bundle: return {wing(4), hero(1), pet(4)};
        case hero2: return {hero(2)};
        case hero2Bundle: return {hero(2), wing(3), pet(3)};
        case allPets: return {pet(0), pet(1), pet(2), pet(3), pet(4)};
        case lowPriceGift: return {{Diamond, 10}};
        case heroBag: return {hero(2), {Diamond, 10}, {Coin, 2000}, {PetFood, 10}, {Shield, 3}};
        // Pay points such as revive, maxLevel and awakeningSkill end here with an empty list,
        // because their effect is not an item.
        default: return {};
    }
}

// Each item is judged alone, and order is kept. A hero1Bundle for a player who owns only hero 1
// returns wing 4 and pet 4.
Items grant(const Items& items) {
    Items granted;
    for (const AchiveItemPro& item : items) {
        if (grantOne(item)) granted.push_back(item);
    }
    return granted;
}

// Flags are only ever set here, so a repeated call changes nothing more. Pay points without a flag
// pass through.
void grantPrivilege(int payPoint) {
    Data& data = *Data::self;
    switch (payPoint) {
        case PayPoint::lowPriceGift: data.saveIsVip0 = data.isGreenBagBuyed = true; break;
        case PayPoint::vip1: data.saveIsVip1 = true; break;
        case PayPoint::vip2: data.saveIsVip2 = true; break;
        case PayPoint::vip3: data.saveIsVip3 = true; break;
        case PayPoint::heroBag: data.isHeroBagBuyed = true; break;
        default: break;
    }
}

}  // namespace ember::Goods
