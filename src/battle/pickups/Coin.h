#pragma once

#include "battle/pickups/Loot.h"

namespace ember {

/// A silver or gold coin. The magnet and the coin converter find coins by the tag "Coin".
class Coin : public Loot {
public:
    enum class CoinEnum { GoldCoin, SilverCoin };

    CoinEnum _coinEnum = CoinEnum::GoldCoin;
    SCENE_FIELDS_AFTER(Loot, _coinEnum)

private:
    void pay(Player& hero) override;
};

}  // namespace ember
