/*
 * Turns a chain of points into a tween that moves an object along a spline. Derived paths gather
 * positions with pointsFrom, often travel by way of a point from makeMovePoint, and add their own
 * onComplete to the tween they get back.
 */
#include "core/paths/Path.h"

#include "core/tools/Tool.h"
#include "engine/platform/Platform.h"

namespace ember {

// Needs at least one point unless isMoveToPath adds the mover's own position.
Tween Path::SetPathMove(Ref<Object> moveTF, Table<Vec3> pathPointV3s) const {
    if (isMoveToPath) pathPointV3s.insert(pathPointV3s.begin(), moveTF->position());
    moveTF->setPosition(pathPointV3s.front());

    const Spline way(pathPointV3s, pathType, isClosePath);
    // In speed mode, 30 units at speed 5 take 6 seconds; in time mode, speed 5 is 5 seconds
    // whatever the length.
    const double duration = timeValue == TimeValue::speed ? way.length() / speed : speed;
    const Tween tween = Tween::along(moveTF, way, duration).ease(Ease::Linear);
    // A tween that repeats forever has no end, so a caller that cleans up in onComplete needs a
    // mode that plays once.
    if (loopMode == LoopMode::loop) tween.loops(Tween::forever, LoopType::Restart);
    if (loopMode == LoopMode::yoyo) tween.loops(Tween::forever, LoopType::Yoyo);
    return tween;
}

Table<Vec3> Path::pointsFrom(int startPointI) const {
    Table<Vec3> points;
    for (int i = startPointI; i < pathPointTFs.count(); ++i) points.push_back(pathPointTFs[i]->position());
    return points;
}

Ref<Object> Path::makeMovePoint(const Vec3& position) const {
    const Ref<Object> point = Object::create("MovePoint", object());
    point->setPosition(position);
    return point;
}

void Path::onAfterFrame() {
    if (!Platform::isEditor() || pathPointTFs.count() < 2 || pathPointTFs.contains(nullptr)) return;
    Table<Vec3> points = pointsFrom(0);
    if (isClosePath) points.push_back(points.front());
    if (pathType == PathType::Linear) {
        Tool::SetDrawGizmosStraight(points);
    } else {
        Tool::SetDrawGizmosCurved(points);
    }
}

}  // namespace ember
