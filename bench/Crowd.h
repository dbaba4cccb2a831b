#pragma once

#include <cmath>

#include "engine/base/Math.h"

/// The scene that the engine and bare Bullet are both measured on: walkers on a long ground, among pickups that only
/// the first of them can touch.
namespace ember::Crowd {

constexpr double stepSeconds = 1.0 / 60;
constexpr int groundCount = 102;
constexpr Vec3 groundSize{6, 2, 10};
constexpr double length = groundCount * groundSize.z;
constexpr double walkerRadius = 0.4, walkerHeight = 2;
constexpr double groundRayLength = 1.5;
constexpr double pickupRadius = 0.5;
constexpr int queryCount = 10;
constexpr double queryRadius = 3;

inline int pickupsFor(int enemies) {
    return enemies * 500 / 30;
}

inline bool isMovingPickup(int i) {
    return i % 5 == 0;
}

inline Vec3 groundAt(int i) {
    return {0, -groundSize.y / 2, (i + 0.5) * groundSize.z};
}

/// Evenly along the ground, with room to pace at both ends.
inline Vec3 spot(int i, int count) {
    constexpr double margin = 30;
    return {0, walkerHeight / 2, margin + (length - 2 * margin) * i / count};
}

/// Walkers and moving pickups pace to and fro, so that the scene stays the same however long it runs.
inline double paceSpeed(long step) {
    constexpr double speed = 7;
    constexpr long stepsEachWay = 120;
    return step / stepsEachWay % 2 == 0 ? speed : -speed;
}

}  // namespace ember::Crowd
