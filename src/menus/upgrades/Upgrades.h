#pragma once

#include <string>

#include "engine/scene/FieldList.h"

namespace ember {

// What the hero, weapon, wing and pet screens have in common.

/// A wing or a pet as it is sold.
struct SaleRow {
    int sdkId = 0;    // the pay point
    int costCnt = 0;  // yuan
    int ItemId = 0;   // for consume records
    SCENE_FIELDS(sdkId, costCnt, ItemId)
};

/// By their numbers in consume records.
enum class PaidWith { Diamonds = 1, Coins = 2 };
enum class SpentOn { Weapon = 3, Level = 4 };

/// A currency's own item id is its number.
constexpr int itemIdOf(PaidWith currency) {
    return static_cast<int>(currency);
}

void logSpend(PaidWith currency, int amount, SpentOn purpose, int itemId, int newLevel);
/// The page log of a step that costs no money.
void logFreeStep(std::string from, std::string to, std::string remark);

int currentFightingPower();

/// What the VIP corner of a screen does, after its page log.
void openVipPanel();

/// Closes the progression screens and opens the latest boss chapter, where feathers and pet food are won. From the
/// victory screen it leaves the run first.
void goToBossChapters();

}  // namespace ember
