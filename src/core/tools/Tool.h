#pragma once

#include <numbers>

#include "engine/scene/Component.h"

/// Small tools that the whole game shares.
namespace ember::Tool {

constexpr float angleToRadianConstant = std::numbers::pi_v<float> / 180;

Running SetCoroutine(Component& m, Sequence iEnumerator);
/// Calls `action` once after the delay, unless the object of `m` is hidden first. With no delay that is in the next
/// frame on scaled time, and inside this call on unscaled time.
Running SetCoroutine(Component& m, Action action, double delayTime, bool isIgnoreTimeScale = false);

/// The jitter of damage: 0 to 9 more, but exactly 1 for anything below 2.
int GetAddRandom(int num);

constexpr double GetAngleToRadian(double angle) {
    return angle * angleToRadianConstant;
}
constexpr double GetRadianToAngle(double radian) {
    return radian / angleToRadianConstant;
}
/// The gap between two round bodies; negative when they overlap.
double GetDistanceDisBody(const Vec3& targetV3, const Vec3& selfV3, double targetBodyRadius, double selfBodyRadius = 0);

void SetPositionX(Object& t, double value);
void SetPositionY(Object& t, double value);
void SetPositionZ(Object& t, double value);
void SetLocalPositionX(Object& t, double value);
void SetLocalPositionY(Object& t, double value);
void SetLocalPositionZ(Object& t, double value);

/// Logs the real time that `Num` calls take.
void SetCheckEfficiency(const Action& action, int Num = 100000);

/// The point at `t` (0 to 1) of the Catmull-Rom curve through the points; the first and the last only steer it.
Vec3 GetPointOnCurve(const Table<Vec3>& gizmoPoints, double t);
// Lines for this frame, drawn in editor play only.
void SetDrawGizmosStraight(const Table<Vec3>& wayPoints);
void SetDrawGizmosCurved(const Table<Vec3>& waypoints);

}  // namespace ember::Tool
