#pragma once

#include "battle/pickups/Loot.h"

namespace ember {

/// A dropped diamond.
class Diamond : public Loot {
private:
    void pay(Player& hero) override;
};

}  // namespace ember
