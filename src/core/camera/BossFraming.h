#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace ember {

class Camera;

/// Where a camera that looks along -x at the lane stands, so that every boss that fights and the hero are seen whole
/// at any width of the screen: both rigs step back, aside and up by it during a boss's fight.
class BossFraming {
public:
    /// Factor on a rig's damping while it frames a boss: it keeps up with a leap, and steps back quickly to take it in.
    static constexpr double hurry = 5;

    /// While no boss fights, none. `target` is what the camera follows, and `depth` and `height` are its usual offsets
    /// from it on x and y.
    static std::optional<BossFraming> of(const Camera& lens, const Vec3& target, double depth, double height);

    /// From the target on x, at least the usual depth.
    double depth() const { return depth_; }
    /// Of the picture's middle over the target, on z.
    double lead() const { return lead_; }
    /// How far above its usual height a camera that stands `atDepth` from the target rises. The target keeps its place
    /// in the picture, but for a target that stands higher than the bodies' feet, which must stay in.
    double riseAt(double atDepth) const;

private:
    double depth_ = 0, lead_ = 0;
    double usualDepth_ = 0, height_ = 0, slope_ = 0;
    /// The lowest line that must stay in the picture, below the target.
    double floor_ = 0;
};

}  // namespace ember
