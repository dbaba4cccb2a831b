#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Canvas.h"

namespace ember {

class Control;

/// Where a key press lands: the control, and the point at which it stands in for a finger.
struct KeyPress {
    Ref<Control> control;
    Vec2 point;
};

/// What a finger would touch, as the canvases stand at one moment.
class HitMap {
public:
    HitMap();

    /// Of all canvases, back to front.
    const std::vector<PlacedWidget>& widgets() const { return widgets_; }
    /// The object of the frontmost widget that stops a touch at `point`.
    Ref<Object> objectAt(Vec2 point) const;
    /// A point at which a press goes to the control: its centre, or else one near it.
    std::optional<Vec2> pointOn(const Control& control) const;
    /// The control that a press of `key` goes to: the frontmost usable one that has the key and that a finger would
    /// reach. A key that is held from before reaches only the controls that take held keys. None while typing.
    std::optional<KeyPress> keyTarget(std::string_view key, bool isFresh) const;

private:
    std::vector<PlacedWidget> widgets_;
};

/// The nearest live control on `touched` or around it, and the nearest that wants drags.
Ref<Control> pressTarget(const Ref<Object>& touched);
Ref<Control> dragTarget(const Ref<Object>& touched);

}  // namespace ember
