/*
 * Holds helpers for delayed calls, positions, distances, timing and curves. Delayed calls run as
 * sequences on the component passed in. For the curves, `SetDrawGizmosCurved` adds the steering
 * points, samples `GetPointOnCurve` and passes the samples to `SetDrawGizmosStraight` as short
 * lines.
 */
#include "core/tools/Tool.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/render/DebugLines.h"

namespace ember::Tool {
namespace {

Sequence callLater(Action action, double delay, bool isUnscaled) {
    if (!isUnscaled) {
        co_await (delay > 0 ? seconds(delay) : nextFrame());
    } else if (delay > 0) {
        co_await unscaledSeconds(delay);
    }
    if (action) action();
}

}  // namespace

Running SetCoroutine(Component& m, Sequence iEnumerator) {
    return m.run(std::move(iEnumerator));
}

Running SetCoroutine(Component& m, Action action, double delayTime, bool isIgnoreTimeScale) {
    return m.run(callLater(std::move(action), delayTime, isIgnoreTimeScale));
}

int GetAddRandom(int num) {
    // The saturating sum keeps a huge `num` from overflowing.
    return num >= 2 ? saturatingAdd(num, Random::range(0, 10)) : 1;
}

double GetDistanceDisBody(const Vec3& targetV3, const Vec3& selfV3, double targetBodyRadius, double selfBodyRadius) {
    // Centres 5 apart with radii 1 and 0.5 leave a gap of 3.5.
    return distance(targetV3, selfV3) - targetBodyRadius - selfBodyRadius;
}

void SetPositionX(Object& t, double value) {
    t.setPosition(t.position().withX(value));
}

void SetPositionY(Object& t, double value) {
    t.setPosition(t.position().withY(value));
}

void SetPositionZ(Object& t, double value) {
    t.setPosition(t.position().withZ(value));
}

void SetLocalPositionX(Object& t, double value) {
    t.setLocalPosition(t.localPosition().withX(value));
}

void SetLocalPositionY(Object& t, double value) {
    t.setLocalPosition(t.localPosition().withY(value));
}

void SetLocalPositionZ(Object& t, double value) {
    t.setLocalPosition(t.localPosition().withZ(value));
}

void SetCheckEfficiency(const Action& action, int Num) {
    const auto start = std::chrono::steady_clock::now();
    // The logged figure is the total in seconds for all calls, including the cost of the loop.
    for (int i = 0; i < Num; ++i) action();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    Console::log(concat("效率检测", taken.count()));
}

Vec3 GetPointOnCurve(const Table<Vec3>& gizmoPoints, double t) {
    // Each segment needs four neighbouring points, so there must be at least four in the table.
    // Five points make 2 segments: `t` = 0.75 lies at 1.5, which is segment 1 with `s` = 0.5.
    const int segments = gizmoPoints.count() - 3;
    // At `t` = 1 the floor would name a segment past the end; the cap keeps the last one, with `s`
    // = 1.
    const int first = std::min(toInt(std::floor(segments * t)), segments - 1);
    const double s = segments * t - first;
    const Vec3 p0 = gizmoPoints[first], p1 = gizmoPoints[first + 1];
    const Vec3 p2 = gizmoPoints[first + 2], p3 = gizmoPoints[first + 3];
    const Vec3 cubic = -p0 + p1 * 3 - p2 * 3 + p3;
    const Vec3 square = p0 * 2 - p1 * 5 + p2 * 4 - p3;
    // Gives `p1` at `s` = 0 and `p2` at `s` = 1, so neighbouring segments meet.
    return (((cubic * s + square) * s + p2 - p0) * s + p1 * 2) * 0.5;
}

void SetDrawGizmosStraight(const Table<Vec3>& wayPoints) {
    if (!Platform::isEditor()) return;
    for (int i = 1; i < wayPoints.count(); ++i) DebugLines::add(wayPoints[i - 1], wayPoints[i]);
}

void SetDrawGizmosCurved(const Table<Vec3>& waypoints) {
    // Two waypoints are the least that work: `waypoints[1]` is read below, and the two added
    // points bring the table to the four that a segment needs.
    if (!Platform::isEditor() || waypoints.count() < 2) return;
    Table<Vec3> steered = waypoints;
    // The curve skips its first and last point, so one more at each end lets it pass through all
    // the waypoints.
    steered.insert(steered.begin(), waypoints[1]);
    steered.push_back(waypoints.back());

    constexpr int linesPerPoint = 10;
    const int lineCount = linesPerPoint * steered.count();
    Table<Vec3> samples;
    // Both ends are sampled, so 50 lines take 51 points.
    for (int i = 0; i <= lineCount; ++i) samples.push_back(GetPointOnCurve(steered, 1.0 * i / lineCount));
    SetDrawGizmosStraight(samples);
}

}  // namespace ember::Tool
