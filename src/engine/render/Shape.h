#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Model.h"
#include "engine/scene/FieldList.h"

namespace ember {

/// One entry of a model's list. docs/drawing.md explains the keys.
struct Shape {
    enum class Kind { Box, Wedge, Cone, Cylinder, Sphere, Lathe, Tube, Extrude, Ring, Quad, Group };
    struct Repeat {
        int count = 1;
        Vec3 step;
        Quat turn;
        SCENE_FIELDS(count, step, turn)
    };

    Kind kind = Kind::Box;
    Vec3 size = Vec3::one;
    double bevel = 0;
    /// 0 is the kind's usual number.
    int sides = 0;
    std::vector<Vec2> points;
    std::vector<Vec3> path;
    std::vector<double> radii;
    Vec2 arc{0, 360};
    bool crescent = false;
    Model shapes;

    Vec3 at;
    Quat turn;
    Vec3 scale = Vec3::one;
    Color color;
    std::optional<Color> top;
    double glow = 0;
    Vec2 taper{1, 1};
    Vec2 lean;
    double rough = 0;
    int seed = 0;
    bool smooth = false;
    Repeat repeat;
    bool mirror = false;

    SCENE_FIELDS(kind, size, bevel, sides, points, path, radii, arc, crescent, shapes, at, turn, scale, color, top,
                 glow, taper, lean, rough, seed, smooth, repeat, mirror)

    /// Why it cannot be built; null pointer if it can.
    const char* problem() const;
};

}  // namespace ember
