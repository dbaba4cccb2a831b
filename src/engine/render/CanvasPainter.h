#pragma once

#include <memory>

#include "engine/render/FrameCost.h"

namespace ember {

class Canvas;
class Textures;

/// Draws canvases over the whole viewport of the current GL context, in as few calls as their textures allow.
class CanvasPainter {
public:
    explicit CanvasPainter(Textures& textures);
    ~CanvasPainter();

    /// Sets all the GL state that it needs, and leaves blending on and the depth test and culling off.
    FrameCost draw(const Canvas& canvas);

private:
    class Batch;

    Textures& textures_;
    std::unique_ptr<Batch> batch_;
};

}  // namespace ember
