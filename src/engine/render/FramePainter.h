#pragma once

#include <memory>

#include "engine/render/FrameCost.h"

namespace ember {

/// Draws whole frames: the cameras, then the canvases with their models. An OpenGL ES 3 context must be current for as
/// long as it lives.
class FramePainter {
public:
    FramePainter();
    ~FramePainter();

    /// Into the bound framebuffer, which has a depth buffer and room for `Screen` at that distance from its bottom left
    /// corner. The rest of it turns black.
    FrameCost paint(int left = 0, int bottom = 0);

    /// Whether the current context draws on the processor, where multisampling is too slow for play.
    static bool isSoftware();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace ember
