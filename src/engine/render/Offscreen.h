#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FramePainter.h"

namespace ember {

/// Red, green, blue and alpha bytes, row by row from the top.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Copies `other` in, with its top left corner at `x`, `y`. It must fit.
    void paste(const Snapshot& other, int x, int y);
    /// Fails if the file cannot be written.
    void savePng(const std::string& file) const;
};

/// Draws frames with no window and no display, in a graphics context of its own.
class Offscreen {
public:
    enum class Edges { Smooth, Plain };

    /// Fails if there is no OpenGL ES 3.
    explicit Offscreen(Edges edges = Edges::Smooth);
    ~Offscreen();

    /// Draws the current step at the size of `Screen`, and waits until it is done.
    FrameCost draw();
    /// What was last drawn.
    Snapshot read();
    /// Draws the current step to a PNG.
    FrameCost screenshot(const std::string& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace ember
