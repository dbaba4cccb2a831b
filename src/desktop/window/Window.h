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

    /// Reads the size that the window really has, which is not always the one asked for: a bare X server ignores a
    /// request for the full screen that SDL takes as done. After each window event.
    void measure();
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

    /// In pixels, with y counted from the bottom.
    SDL_Rect picture() const;

    std::unique_ptr<Surface> surface_;
    std::optional<FramePainter> painter_;
    /// As last measured, and as SDL last gave it.
    Vec2 points_, pixels_, told_;
};

}  // namespace ember
