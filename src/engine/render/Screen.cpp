/*
 * Keeps the picture's size in pixels and derives the aspect and the canvas from it at each call.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/base/PerGame.h"

namespace ember::Screen {
namespace {

struct Pixels {
    int width = 960;
    int height = 540;
};

}  // namespace

int width() {
    return perGame<Pixels>().width;
}

int height() {
    return perGame<Pixels>().height;
}

Vec2 size() {
    return {width(), height()};
}

void setSize(int width, int height) {
    // Neither side falls below 1, so aspect() cannot divide by zero when a size of 0 comes in.
    perGame<Pixels>() = {std::max(width, 1), std::max(height, 1)};
}

double aspect() {
    return static_cast<double>(width()) / height();
}

Vec2 canvasSize() {
    return {canvasHeight * aspect(), canvasHeight};
}

double pixelsPerCanvasUnit() {
    return height() / canvasHeight;
}

}  // namespace ember::Screen
