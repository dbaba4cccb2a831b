/*
 * Turns touches, held keys and the mouse into control callbacks. Each touch or key becomes a
 * `Finger` that remembers the control it pressed and the one it may drag, which are often
 * different. A step first lets go of controls that became unusable, then follows touches, keys and
 * the mouse in that order. Lifted fingers are only marked during the step and are erased at its
 * end, so the loops over `fingers_` stay valid.
 */
#include "engine/ui/Fingers.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/Ui.h"

namespace ember {
namespace {

/// In canvas units: a finger that strays less is still tapping.
constexpr double dragThreshold = 8;

void tell(const Ref<Control>& control, void (Control::*callback)(const Pointer&), const Pointer& pointer) {
    if (control) guarded(*control, "touch", [&] { ((*control).*callback)(pointer); });
}

// Applied after the target is found, so a control that is off swallows the touch instead of
// passing it to a control around it.
Ref<Control> ifUsable(const Ref<Control>& control) {
    return control && control->isUsable() ? control : nullptr;
}

// Builds a new map, because the callbacks that ran before may have moved or hidden things. A key
// has no place on the screen, so for it any reachable point of the control will do.
bool isOn(const Pointer& pointer, const Control& control) {
    const HitMap map;
    return pointer.isKey ? map.pointOn(control).has_value() : pressTarget(map.objectAt(pointer.position)) == &control;
}

}  // namespace

void Fingers::advance() {
    for (Finger& finger : fingers_) letGoOfUnusable(finger);
    for (const Touch& touch : Input::touches()) follow(touch);
    followKeys();
    followMouse();
    std::erase_if(fingers_, [](const Finger& finger) { return !finger.isDown; });
}

void Fingers::letGoOfUnusable(Finger& finger) {
    if (!ifUsable(finger.pressed)) endPress(finger);
    if (!ifUsable(finger.dragged)) endDrag(finger);
    // A key exists only for its press. Once that is gone the entry ends, and if the key is still
    // held `followKeys` may press another control with it.
    if (finger.pointer.isKey && !finger.pressed) finger.isDown = false;
}

void Fingers::follow(const Touch& touch) {
    const Vec2 point = Ui::toCanvas(touch.position);
    if (touch.phase == Touch::Phase::Began) {
        const Ref<Object> touched = HitMap().objectAt(point);
        press({.id = touch.finger,
               .pointer = {point},
               .start = point,
               .pressed = ifUsable(pressTarget(touched)),
               .dragged = ifUsable(dragTarget(touched))});
        return;
    }
    for (Finger& finger : fingers_) {
        if (!finger.isDown || finger.pointer.isKey || finger.id != touch.finger) continue;
        // The last movement counts before the lift, so the click is judged at the final position.
        if (point != finger.pointer.position) move(finger, point);
        if (touch.isOver()) lift(finger, touch.phase == Touch::Phase::Ended);
    }
}

void Fingers::followKeys() {
    for (Finger& finger : fingers_) {
        if (!finger.isDown || !finger.pointer.isKey || Input::isKeyHeld(finger.key)) continue;
        // A key that is no longer held without having been released ends its press but does not
        // click.
        lift(finger, Input::wasKeyReleased(finger.key));
    }
    for (const std::string& key : Input::heldKeys()) {
        const auto standsInWay = [&key](const Finger& other) {
            // Without multi-touch, one finger or key that is down keeps all further keys out.
            return other.isDown && (other.key == key || !Input::isMultiTouch());
        };
        if (std::ranges::none_of(fingers_, standsInWay)) pressByKey(key);
    }
}

void Fingers::pressByKey(const std::string& key) {
    if (const std::optional<KeyPress> target = HitMap().keyTarget(key, Input::wasKeyPressed(key))) {
        // The press is the control's, and no longer a key press for whatever else reads the keyboard.
        Input::takeKeyPress(key);
        press({.key = key, .pointer = {.position = target->point, .isKey = true}, .pressed = target->control});
    }
}

void Fingers::followMouse() {
    const std::optional<Vec2> mouse = Input::hoverPosition();
    const Ref<Object> under = mouse ? HitMap().objectAt(Ui::toCanvas(*mouse)) : nullptr;
    // Also set for a control that is off; only the wheel needs a usable one.
    hovered_ = pressTarget(under);
    if (Input::wheel() == 0) return;
    if (const Ref<Control> target = ifUsable(dragTarget(under))) {
        guarded(*target, "onWheel", [&] { target->onWheel(Input::wheel()); });
    }
}

void Fingers::press(Finger finger) {
    fingers_.push_back(finger);
    // Only the first finger on a control finds the flag unset, so a second one presses without
    // another `onPointerDown`.
    if (finger.pressed && !std::exchange(finger.pressed->isPressed_, true)) {
        tell(finger.pressed, &Control::onPointerDown, finger.pointer);
    }
}

void Fingers::move(Finger& finger, Vec2 position) {
    finger.pointer.delta = position - std::exchange(finger.pointer.position, position);
    if (!finger.dragged) return;
    if (!finger.isDragging) {
        if ((position - finger.start).length() < dragThreshold) return;
        finger.isDragging = true;
        // The first drag reports the whole way from the start: with steps to 5 and then 9 units,
        // the first is held back and the second gives a delta of 9.
        finger.pointer.delta = position - finger.start;
        // A drag of another control, such as one around a button, takes the finger away from the
        // press, so lifting it will not click.
        if (finger.pressed != finger.dragged) endPress(finger);
        tell(finger.dragged, &Control::onDragBegan, finger.pointer);
    }
    tell(finger.dragged, &Control::onDragged, finger.pointer);
}

void Fingers::lift(Finger& finger, bool mayClick) {
    // Kept aside because `endPress` clears the finger's own reference before the click is decided.
    const Ref<Control> pressed = finger.pressed;
    finger.isDown = false;
    endPress(finger);
    if (mayClick && ifUsable(pressed) && isOn(finger.pointer, *pressed)) {
        tell(pressed, &Control::onPointerClick, finger.pointer);
    }
    endDrag(finger);
}

void Fingers::endPress(Finger& finger) {
    const Ref<Control> control = std::exchange(finger.pressed, nullptr);
    // This finger has already let go, so the count covers the others. The control stays pressed
    // until the last of them leaves.
    if (!control || std::ranges::count(fingers_, control, &Finger::pressed) > 0) return;
    control->isPressed_ = false;
    tell(control, &Control::onPointerUp, finger.pointer);
}

void Fingers::endDrag(Finger& finger) {
    const Ref<Control> control = std::exchange(finger.dragged, nullptr);
    if (std::exchange(finger.isDragging, false)) tell(control, &Control::onDragEnded, finger.pointer);
}

}  // namespace ember
