#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Asset.h"

namespace ember {

/// What a picture's `<svg>` tag says of it, in canvas units.
struct PictureShape {
    Vec2 size;
    /// From `data-borders="left bottom right top"`: the margins that do not stretch.
    Vec2 lowBorder, highBorder;

    bool isSliced() const { return lowBorder != Vec2() || highBorder != Vec2(); }
};

/// Read on first use.
const PictureShape& shapeOf(const Sprite& sprite);

}  // namespace ember
