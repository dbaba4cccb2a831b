#pragma once

#include <vector>

#include "engine/render/CanvasMesh.h"
#include "engine/render/Textures.h"

namespace ember {

/// Adds the quads of one graphic to a mesh. They are given in the graphic's own space.
class Stamp {
public:
    /// The points p with p · normal + offset ≥ 0.
    struct HalfPlane {
        Vec2 normal;
        double offset = 0;

        double distanceTo(Vec2 p) const { return p.x * normal.x + p.y * normal.y + offset; }
    };

    Stamp(CanvasMesh& mesh, const Graphic& graphic, const Appearance& appearance);

    /// The pixels to a unit at which to rasterise. A scaled object gets one of a few steps, so that animating its
    /// scale does not rasterise anew in each frame.
    double density() const { return density_; }
    /// The nearest point on the pixel grid, unless the graphic is turned or scaled.
    Vec2 snapped(Vec2 point) const;

    /// `bottomTint` multiplies the colour toward the bottom of `span`.
    void setColor(const Color& color, const Color& bottomTint, const Box& span, bool isAdditive = false);
    /// Keeps only that side of the quads that follow.
    void cut(const HalfPlane& keptSide) { cuts_.push_back(keptSide); }
    void quad(const Box& box, unsigned texture, const Box& uv);

private:
    Vec2 toPixels(Vec2 point) const { return origin_ + xAxis_ * point.x + yAxis_ * point.y; }
    CanvasMesh::Vertex vertexAt(Vec2 point, const Box& box, const Box& uv) const;

    CanvasMesh& mesh_;
    const Appearance& appearance_;
    Vec2 origin_, xAxis_, yAxis_;
    double density_ = 1;
    bool isOnGrid_ = false;
    std::vector<HalfPlane> cuts_;
    Color top_, bottom_;
    Box span_;
};

}  // namespace ember
