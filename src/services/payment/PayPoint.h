#pragma once

/// The numbers by which the store, the logs and the screens know each good that is sold for money. Their prices are in
/// content/tables/prices.libsonnet.
namespace ember::PayPoint {

constexpr int shields = 10;
constexpr int smallCoinPack = 11, largeCoinPack = 12;
constexpr int smallDiamondPack = 13, mediumDiamondPack = 14, largeDiamondPack = 15;
constexpr int vip2 = 16, vip3 = 17;
constexpr int hero1 = 18, hero1Bundle = 19;
/// Wing 0 comes with `vip1`.
constexpr int wing1 = 20, wing2 = 21, wing3 = 22, wing4 = 23;
constexpr int pet0 = 24, pet1 = 25, pet2 = 26, pet3 = 27, pet4 = 28;
constexpr int allPets = 29;
constexpr int maxLevel = 30;
constexpr int vip1 = 31;
/// The starter bag, the green bag and both gift boxes. It does not count as a purchase.
constexpr int lowPriceGift = 32;
constexpr int revive = 33;
constexpr int hero2 = 34, hero2Bundle = 35;
constexpr int awakeningSkill = 36;
constexpr int heroBag = 40;

}  // namespace ember::PayPoint
