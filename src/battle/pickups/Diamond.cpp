/*
 * Adds one diamond to the hero's count when Loot reports a touch.
 */
#include "battle/pickups/Diamond.h"

#include "battle/hero/Player.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Diamond)

void Diamond::pay(Player& hero) {
    hero.SetAddDiamond(1);
}

}  // namespace ember
