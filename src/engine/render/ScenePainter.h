#pragma once

#include <array>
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
    /// By whether they have a texture and whether they are fogged. Most triangles have neither, and a software
    /// renderer pays dearly for each texel and for the fog's share of each pixel.
    std::array<std::array<std::optional<GlProgram>, 2>, 2> programs_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace ember
