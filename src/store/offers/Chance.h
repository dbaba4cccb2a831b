#pragma once

#include "engine/base/Random.h"

namespace ember {

/// The draw for a chance that the server has set: 99 always wins, and 0 never.
inline bool winsOfferDraw(int percent) {
    return percent >= Random::range(1, 100);
}

}  // namespace ember
