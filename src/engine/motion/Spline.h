#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace ember {

enum class PathType { Linear, CatmullRom };

/// How far a smooth motion over `way` has come at `t` in 0..1, given its slopes at both ends.
constexpr Vec3 hermite(const Vec3& way, const Vec3& startSlope, const Vec3& endSlope, double t) {
    return way * (t * t * (3 - 2 * t)) + startSlope * (t * (1 - t) * (1 - t)) - endSlope * (t * t * (1 - t));
}

/// A way through points, straight or curved, that is travelled at an even pace.
class Spline {
public:
    /// Fails without a point. A closed one leads from the last point back to the first.
    Spline(const std::vector<Vec3>& points, PathType type, bool isClosed = false);

    double length() const { return distances_.back(); }
    /// The place after the share `t` of its length; `t` is clamped to 0..1.
    Vec3 at(double t) const;

private:
    int segmentCount() const;
    Vec3 point(int index) const;
    Vec3 onSegment(int segment, double t) const;

    std::vector<Vec3> points_;
    PathType type_;
    bool isClosed_;
    std::vector<double> distances_;  // from the start to each sample
};

}  // namespace ember
