#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace ember {

class Camera;

/// Where a camera that looks along -x at the lane stands, so that every boss that fights and the hero are seen whole
/// at any width of the screen: both rigs step back, aside and up by it during a boss's fight.
struct BossFraming {
    /// From the target on x, at least the usual depth.
    double depth = 0;
    /// Of the picture's middle over the target, on z.
    double lead = 0;
    /// The lowest line of the picture on the target's plane.
    double bottom = 0;
    /// How far the picture reaches up or down from its middle, for each unit of distance.
    double slope = 0;

    /// How far above its usual height a camera that stands at `atDepth` rises: stepping back shows more sky and no
    /// more ground.
    double riseAt(double atDepth, const Vec3& target, double height) const;
    /// While no boss fights, none.
    static std::optional<BossFraming> of(const Camera& lens, const Vec3& target, double depth, double height);
};

}  // namespace ember
