/*
 * Pays the hero 3 for a gold coin and 1 for a silver one; Loot decides when.
 */
#include "battle/pickups/Coin.h"

#include "battle/hero/Player.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr int silverWorth = 1;
constexpr int goldWorth = 3;

}  // namespace

REGISTER_COMPONENT(Coin)

void Coin::pay(Player& hero) {
    hero.SetAddCoin(_coinEnum == CoinEnum::GoldCoin ? goldWorth : silverWorth);
}

}  // namespace ember
