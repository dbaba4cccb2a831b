#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace ember {

enum class PathType { Linear, CatmullRom };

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
