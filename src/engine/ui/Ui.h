#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Box.h"

namespace ember {

class Control;

/// The canvases as a whole.
namespace Ui {

/// The screen in canvas space.
Box screenBox();
/// Pixels count from the bottom left corner.
Vec2 toCanvas(Vec2 pixel);
Vec2 toPixels(Vec2 canvasPoint);

/// A control, and a point in canvas space at which a finger reaches it.
struct Reach {
    Ref<Control> control;
    Vec2 point;
    /// The visible texts on and below it, joined by blanks.
    std::string label;
};

/// The usable controls that a finger would reach now, back to front.
std::vector<Reach> reachableControls();
/// Each text that is shown and lies on the screen, back to front, without its tags.
std::vector<std::string> visibleTexts();
/// The control under the resting mouse.
Ref<Control> hovered();

/// Follows a change of the screen's size.
void fitScreen();
/// Hands this step's input to the controls. Called by `Engine` alone.
void advance();
/// At the end of a step, once the screens stand as they will be drawn: shows each key badge where its key would act.
/// Called by `Engine` alone.
void settle();

}  // namespace Ui
}  // namespace ember
