#pragma once

#include <vector>

#include "engine/base/PerGame.h"

namespace ember {

/// The running game's live components of one class, in the order in which they were enabled. The class keeps it.
template <class T>
std::vector<T*>& liveList() {
    return perGame<std::vector<T*>>();
}

}  // namespace ember
