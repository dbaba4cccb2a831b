#pragma once

#include "battle/pickups/Loot.h"

namespace ember {

/// A silver or gold coin.
class Coin : public Loot {
public:
    enum class CoinEnum { GoldCoin, SilverCoin };

    /// By which the magnet and the coin converter find coins.
    static constexpr std::string_view tag = "Coin";

    CoinEnum _coinEnum = CoinEnum::GoldCoin;
    SCENE_FIELDS_AFTER(Loot, _coinEnum)

private:
    void pay(Player& hero) override;
};

}  // namespace ember
