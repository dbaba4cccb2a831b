/*
 * Measures a straight or curved path once by sampling it, so that `at` can turn a share of the
 * length into a place. The constructor drops repeated neighbours first, then fills `distances_`
 * with a leading 0 and ten entries for each segment.
 */
#include "engine/motion/Spline.h"

#include <algorithm>

#include "engine/base/Console.h"

namespace ember {
namespace {

constexpr int samplesPerSegment = 10;

}  // namespace

Spline::Spline(const std::vector<Vec3>& points, PathType type, bool isClosed) : type_(type), isClosed_(isClosed) {
    if (points.empty()) fail("a path needs a point");
    // A point given twice would tie a knot in the curve.
    std::ranges::unique_copy(points, std::back_inserter(points_), nearlyEqual);

    distances_.push_back(0);
    Vec3 last = points_.front();
    for (int segment = 0; segment < segmentCount(); ++segment) {
        for (int sample = 1; sample <= samplesPerSegment; ++sample) {
            const Vec3 next = onSegment(segment, static_cast<double>(sample) / samplesPerSegment);
            distances_.push_back(distances_.back() + distance(std::exchange(last, next), next));
        }
    }
}

Vec3 Spline::at(double t) const {
    const double wanted = clamp01(t) * length();
    const auto after = std::ranges::upper_bound(distances_, wanted);
    if (after == distances_.end()) return point(segmentCount());

    // Two points 10 apart on a straight path have samples 1 apart. `at(0.25)` wants 2.5, finds
    // sample 2 with a share of 0.5, and asks for (2 + 0.5) / 10 = 0.25 of segment 0.
    const int sample = static_cast<int>(after - distances_.begin()) - 1;
    const double share = (wanted - distances_[sample]) / (*after - distances_[sample]);
    return onSegment(sample / samplesPerSegment, (sample % samplesPerSegment + share) / samplesPerSegment);
}

int Spline::segmentCount() const {
    return static_cast<int>(points_.size()) - (isClosed_ ? 0 : 1);
}

/// An open path goes straight on beyond its ends.
Vec3 Spline::point(int index) const {
    const int count = static_cast<int>(points_.size());
    // Adding `count` keeps index -1 from giving a negative remainder.
    if (isClosed_) return points_[(index + count) % count];
    // Needs a second point, which holds because an open path of one point has no segments to
    // evaluate.
    if (index < 0) return points_[0] * 2 - points_[1];
    if (index >= count) return points_[count - 1] * 2 - points_[count - 2];
    return points_[index];
}

Vec3 Spline::onSegment(int segment, double t) const {
    const Vec3 from = point(segment), way = point(segment + 1) - from;
    if (type_ == PathType::Linear) return from + way * t;
    return from + hermite(way, (point(segment + 1) - point(segment - 1)) / 2, (point(segment + 2) - from) / 2, t);
}

}  // namespace ember
