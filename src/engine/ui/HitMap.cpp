/*
 * Lists the widgets of all layers back to front when it is built, and answers touch and key
 * queries by searching that list from the end. A point leads to the frontmost widget that stops
 * it, and from there upwards to the nearest control. Keys take the same test, so they cannot press
 * what a finger could not reach.
 */
#include "engine/ui/HitMap.h"

#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace ember {
namespace {

bool covers(const PlacedWidget& placed, Vec2 point) {
    if (!placed.widget->stopsTouches() || !placed.appearance.clip.contains(point)) return false;
    const Placement& world = placed.widget->object().world();
    // A widget scaled to nothing has no area, and the way back to local coordinates would divide
    // by zero.
    if (world.scale.x == 0 || world.scale.y == 0) return false;
    return placed.widget->rect().box().contains(world.toLocal({point, world.position.z}).xy());
}

Ref<Control> nearestControl(Ref<Object> object, bool mustWantDrags) {
    for (; object; object = object->parent()) {
        // Components of one object are tried in their order before the search goes on to its
        // parent.
        for (const auto& component : object->components()) {
            auto* control = dynamic_cast<Control*>(component.get());
            if (control && control->isLive() && (!mustWantDrags || control->wantsDrags())) return control;
        }
    }
    return nullptr;
}

}  // namespace

HitMap::HitMap() {
    for (const Canvas* canvas : Canvas::layers()) canvas->collect(widgets_);
}

Ref<Object> HitMap::objectAt(Vec2 point) const {
    for (auto placed = widgets_.rbegin(); placed != widgets_.rend(); ++placed) {
        if (covers(*placed, point)) return placed->widget->object();
    }
    return nullptr;
}

std::optional<Vec2> HitMap::pointOn(const Control& control) const {
    const auto placed = std::ranges::find(widgets_, &control, &PlacedWidget::widget);
    if (placed == widgets_.end()) return {};
    const Box visible = control.rect().worldBox().within(placed->appearance.clip).within(Ui::screenBox());
    if (visible.isEmpty()) return {};

    constexpr std::array fractions{0.5, 0.25, 0.75, 0.05, 0.95};
    // Tries 25 points, the middle row first. On a box from 0 to 100 with its centre covered, the
    // next try is x = 25 at half height.
    for (const double y : fractions) {
        for (const double x : fractions) {
            // Going through `pressTarget` lets a touch on a label inside the control count as one
            // on the control.
            if (pressTarget(objectAt(visible.at({x, y}))) == &control) return visible.at({x, y});
        }
    }
    return {};
}

std::optional<KeyPress> HitMap::keyTarget(std::string_view key, bool isFresh) const {
    if (Input::typingPosition()) return {};
    for (auto placed = widgets_.rbegin(); placed != widgets_.rend(); ++placed) {
        auto* control = dynamic_cast<Control*>(placed->widget);
        if (!control || !control->isUsable() || std::ranges::find(control->keys, key) == control->keys.end()) continue;
        if (!isFresh && !control->takesHeldKeys) continue;
        // If something covers this control, the search goes on to those behind it that have the
        // same key.
        if (const std::optional<Vec2> point = pointOn(*control)) return KeyPress{control, *point};
    }
    return {};
}

Ref<Control> pressTarget(const Ref<Object>& touched) {
    return nearestControl(touched, false);
}

Ref<Control> dragTarget(const Ref<Object>& touched) {
    return nearestControl(touched, true);
}

}  // namespace ember
