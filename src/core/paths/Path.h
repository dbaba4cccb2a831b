#pragma once

#include "engine/motion/Tween.h"

namespace ember {

/// A chain of points in a level along which something is moved.
class Path : public Component {
public:
    enum class TimeValue { time, speed };
    /// `pingPong` and `random` play once, like `none`.
    enum class LoopMode { none, loop, pingPong, random, yoyo };

    Table<Ref<Object>> pathPointTFs;
    bool isClosePath = false;
    bool isMoveToPath = false;  // the mover sets out from where it stands, not from the first point
    TimeValue timeValue = TimeValue::speed;
    LoopMode loopMode = LoopMode::none;
    PathType pathType = PathType::CatmullRom;
    double speed = 1;  // units a second, or seconds for the whole path
    SCENE_FIELDS(pathPointTFs, isClosePath, isMoveToPath, timeValue, loopMode, pathType, speed)

    Tween SetPathMove(Ref<Object> moveTF, Table<Vec3> pathPointV3s) const;
    Tween SetPathMove(Ref<Object> moveTF, int startPointI) const {
        return SetPathMove(moveTF, pointsFrom(startPointI));
    }

    /// Shows the path in editor play.
    void onAfterFrame() override;

protected:
    Table<Vec3> pointsFrom(int startPointI) const;
    /// An empty child that travels the path on behalf of something else.
    Ref<Object> makeMovePoint(const Vec3& position) const;
};

}  // namespace ember
