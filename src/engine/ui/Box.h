#pragma once

#include <algorithm>

#include "engine/base/Math.h"

namespace ember {

/// An upright rectangle, from its bottom left to its top right corner.
struct Box {
    Vec2 min, max;

    static constexpr Box everywhere() { return {{-1e9, -1e9}, {1e9, 1e9}}; }

    constexpr bool operator==(const Box&) const = default;
    constexpr Vec2 size() const { return max - min; }
    /// (0, 0) is `min` and (1, 1) is `max`.
    constexpr Vec2 at(Vec2 fraction) const { return min + size().scaled(fraction); }
    constexpr Vec2 centre() const { return at({0.5, 0.5}); }
    constexpr bool isEmpty() const { return min.x >= max.x || min.y >= max.y; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Box within(const Box& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

}  // namespace ember
