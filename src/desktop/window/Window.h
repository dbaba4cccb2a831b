#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/render/FramePainter.h"

struct SDL_Rect;

namespace ember {

/// The game's window and its graphics context. The picture fills it at any shape from 4:3 to 21:9, and has black bars
/// beyond those.
class Window {
public:
    /// Without a size it picks one that the machine can fill quickly. Fails if there is no display or no OpenGL ES 3.
    explicit Window(std::optional<Vec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Gives `Screen` the picture's size.
    void fitScreen() const;
    /// Draws the current step and shows it.
    void present();
    void toggleFullscreen();

    // The system counts points from the window's top left corner; the game counts pixels from the picture's bottom
    // left.
    Vec2 toPicture(Vec2 point) const;
    Vec2 toWindow(Vec2 pixel) const;
    /// In points.
    Vec2 size() const;

private:
    struct Surface;

    Vec2 sizeInPixels() const;
    /// In pixels, with y counted from the bottom.
    SDL_Rect picture() const;

    std::unique_ptr<Surface> surface_;
    std::optional<FramePainter> painter_;
};

}  // namespace ember
