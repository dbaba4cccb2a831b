#pragma once

#include "engine/base/Math.h"

/// The picture's size. Points on the screen and on the canvas count from the bottom left corner.
namespace ember::Screen {

constexpr double canvasHeight = 540;

/// In pixels; 960 by 540 until it is set.
int width();
int height();
Vec2 size();
void setSize(int width, int height);

/// Width over height.
double aspect();
/// `canvasHeight` high, and as wide as the window makes it.
Vec2 canvasSize();
double pixelsPerCanvasUnit();

}  // namespace ember::Screen
