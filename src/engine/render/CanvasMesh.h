#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace ember {

class Textures;

/// The triangles that show a list of widgets, already clipped, in runs that share a texture.
struct CanvasMesh {
    struct Vertex {
        /// From -1 to 1 across the screen.
        float x, y;
        float u, v;
        /// Premultiplied; an opacity of 0 adds the colour to what lies behind.
        Color color;
        float greyness;
    };
    struct Run {
        unsigned texture;
        int first, count;
    };

    void build(const std::vector<PlacedWidget>& widgets, Textures& textures);

    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

}  // namespace ember
