#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace ember {

struct Geometry;

/// The triangles of one view, gathered from its renderers and joined into as few batches as their order allows.
class DrawList {
public:
    /// As the graphics card reads it.
    struct Vertex {
        float x, y, z, fog;
        float u, v;
        std::array<std::uint8_t, 4> color;
        std::array<std::int8_t, 4> normalAndGlow;
    };
    struct Batch {
        Blend blend;
        Sprite texture;
        /// Whether any of it lies in the fog. Most of a frame does not, and is spared the fog's share of the shading.
        bool isFogged;
        /// Whether it is all quads, which shine in their own colour and are spared the light's share.
        bool isUnlit;
        std::size_t firstIndex, indexCount;
    };
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    void begin(const View& view);
    const View& view() const { return view_; }

    // Everything is given in view space. Neighbouring pieces of one material are ordered as one.

    Placement inView(const Placement& world) const;
    /// Left out if it cannot be seen. `glow` is the least that any of its shapes has.
    void addModel(const Material& material, const Geometry& geometry, const Placement& place, const Color& color = {},
                  double glow = 0);
    /// Unlit, and seen from both sides.
    void addQuad(const Material& material, const std::array<Corner, 4>& corners);
    /// Fills the view behind everything else with a ramp from top to bottom.
    void addBackground(const std::vector<Color>& colors);

    /// Orders what was added and makes the batches. Nothing nearer than `fogStart` is fogged.
    void finish(double fogStart);
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    struct Piece {
        const Material* material;
        Blend blend;
        double depth, farthest;
        std::size_t firstIndex, indexCount;
        bool isUnlit;
        bool isFogged = false;
    };

    void addTriangles(const Material& material, Blend blend, double depth, double farthest, bool isUnlit,
                      std::span<const std::uint32_t> indices, std::size_t firstVertex, bool isReversed);

    View view_;
    std::vector<Vertex> vertices_;
    std::vector<Piece> pieces_;
    std::vector<std::uint32_t> unorderedIndices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace ember
