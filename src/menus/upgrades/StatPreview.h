#pragma once

#include <string>

#include "core/state/Buff.h"
#include "engine/base/Table.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace ember::StatPreview {

// The current hero's stats before and after an upgrade, as the screens estimate them. The estimate counts only the worn
// wing and the chosen pet, where the stats of a fight count all of them.

/// A wing or a pet: something that lends the hero stats.
struct Item {
    const Table<Buff>* buffs = nullptr;  // none: lends nothing
    int level = 0;
    int maxLevel = 0;

    /// In whole numbers, but for the critical rate.
    float bonus(Buff::Type type) const;
    /// What one more level adds to an item that is owned.
    float step(Buff::Type type) const;
};

Item wing(int wingI);
Item pet(int petI);
/// Lends nothing unless it is owned.
Item wornWing();
Item chosenPet();
/// The bonus of both together.
float equipmentBonus(Buff::Type type);

/// The texts of one stat.
struct Row {
    Ref<Text> now, next;

    void showWhole(float current, float after) const;
    /// A critical rate, in thousandths.
    void showRate(float current, float after) const;
};

struct ItemRows {
    Row hp, damage, critical, defense;

    /// The hero with `beside`, before and after `raised` gains a level or is bought.
    void show(const Item& raised, const Item& beside) const;
};

/// Up to seven digits, without trailing zeros.
std::string fractionText(float value);

// The hero's own share.
float heroHp();
float heroDefense();
float weaponDamage();
float weaponCritical();

}  // namespace ember::StatPreview
