#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/render/FrameCost.h"
#include "engine/render/GlProgram.h"

namespace ember {

struct Atmosphere;
class DrawList;
class Textures;

/// Draws finished lists into the current GL context: three bands of light, a rim, and fog.
class ScenePainter {
public:
    explicit ScenePainter(Textures& textures);
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;
    ~ScenePainter();

    /// Over what is there, whatever its depth.
    FrameCost draw(const DrawList& list, const Atmosphere& atmosphere);

private:
    Textures& textures_;
    /// Each leaves out what a batch does not need. Most triangles have no texture and lie before the fog, and quads
    /// shine in their own colour; a software renderer pays dearly for each texel and for every step of each pixel.
    enum Kind : std::size_t { textured = 1, unlit = 2, fogged = 4 };
    std::array<std::optional<GlProgram>, 8> programs_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace ember
