#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace ember {

struct Shape;

/// The bare faces of one shape, before it is bent, coloured and placed.
struct Surface {
    struct Corner {
        Vec3 position;
        Vec2 uv;
        /// From 0 to 1 between the shape's `color` and its `top`.
        double rise = 0;
    };
    /// Convex, and clockwise as seen from outside.
    using Face = std::vector<Corner>;

    /// Of any sound shape but a group.
    explicit Surface(const Shape& shape);

    std::vector<Face> faces;
};

}  // namespace ember
