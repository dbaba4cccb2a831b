#pragma once

namespace ember {

/// Where one hero stands on their line of five weapons, and what the next steps cost.
struct WeaponLine {
    static constexpr int lastWeaponI = 4;
    static constexpr int maxLevel = 25;

    int playerI = -1;
    int weaponI = 0;
    int level = 1;  // counted over the whole line

    static WeaponLine of(int playerI);
    static WeaponLine current();
    bool operator==(const WeaponLine&) const = default;

    /// How often the present weapon has been intensified, from 0 to 4.
    int subLevel() const;
    bool isComplete() const { return level >= maxLevel; }
    bool canIntensify() const;
    bool canAdvance() const { return !canIntensify() && !isComplete(); }

    int intensifyCoins() const;
    int advanceDiamonds() const;
    int oneKeyDiamonds() const;
    bool canAffordNextStep() const;

    WeaponLine intensified() const { return {playerI, weaponI, level + 1}; }
    /// At the first level of the next weapon; from the last weapon, at the end of the line.
    WeaponLine advanced() const;
    /// Writes it into the game state, and saves.
    void save() const;
};

}  // namespace ember
