#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"

namespace ember {

/// The value at `t`, from 0 to 1, of a ramp through evenly spaced stops; `otherwise` when there are none.
template <class T>
T sampleRamp(const std::vector<T>& stops, double t, const T& otherwise) {
    if (stops.size() < 2) return stops.empty() ? otherwise : stops.front();
    const double at = clamp01(t) * static_cast<double>(stops.size() - 1);
    const std::size_t from = std::min(static_cast<std::size_t>(at), stops.size() - 2);
    return lerp(stops[from], stops[from + 1], at - static_cast<double>(from));
}

}  // namespace ember
