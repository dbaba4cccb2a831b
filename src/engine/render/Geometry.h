#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace ember {

struct Shape;

/// The triangles of a model, clockwise as seen from outside.
struct Geometry {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color;
        double glow = 0;
    };

    static Geometry of(std::span<const Shape> shapes);

    std::vector<Vertex> vertices;
    /// Three indices each; those of translucent colours are kept apart.
    std::vector<std::uint32_t> solid, translucent;
    /// The box and the sphere around it.
    Vec3 low, high;
    Vec3 centre;
    double radius = 0;
};

}  // namespace ember
