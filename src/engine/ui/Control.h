#pragma once

#include <string>

#include "engine/scene/Binding.h"
#include "engine/ui/Widget.h"

namespace ember {

/// One finger, or a key that stands in for one, as a control sees it.
struct Pointer {
    /// In canvas space. A key stands at the centre of its control.
    Vec2 position;
    /// How far it moved since the last event.
    Vec2 delta;
    bool isKey = false;
};

/// A widget that answers touches inside its rectangle. Game components may derive from it.
/// A press goes to the nearest control around the touched widget, a drag to the nearest that wants drags.
class Control : public Widget {
public:
    /// While it is off, the control still stops touches but does nothing.
    bool interactable = true;
    /// Each acts as one more finger on the control, if a finger would reach it; the press is then the control's alone.
    Table<std::string> keys;
    /// A key that is already held presses it as soon as it comes within reach.
    bool takesHeldKeys = false;
    SCENE_FIELDS(interactable, keys, takesHeldKeys)

    bool isUsable() const { return interactable && isLive(); }
    bool isPressed() const { return isPressed_; }
    bool stopsTouches() const override { return true; }
    virtual bool wantsDrags() const { return false; }
    /// What scene data has bound to it as "Class::handler", if anything.
    virtual std::string handlerName() const { return {}; }

    /// For the first of the fingers that are on it.
    virtual void onPointerDown(const Pointer& /*pointer*/) {}
    /// Follows every `onPointerDown`: when the last finger lifts, or at the next step once the control is hidden.
    virtual void onPointerUp(const Pointer& /*pointer*/) {}
    /// After `onPointerUp`, if the finger lifted on it and dragged nothing else.
    virtual void onPointerClick(const Pointer& /*pointer*/) {}
    virtual void onDragBegan(const Pointer& /*pointer*/) {}
    virtual void onDragged(const Pointer& /*pointer*/) {}
    virtual void onDragEnded(const Pointer& /*pointer*/) {}
    /// Reaches the control that a drag would.
    virtual void onWheel(double /*notches*/) {}

private:
    friend class Fingers;
    bool isPressed_ = false;
};

}  // namespace ember
