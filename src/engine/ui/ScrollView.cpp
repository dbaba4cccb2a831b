/*
 * Moves the content by drag, fling and wheel, with every move passing through `scrollBy`, which
 * keeps it within its ends. Drags move it at once and are summed up for the step; `onAfterFrame`
 * blends that sum into the speed, which carries on as a fling after release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"

namespace ember {

REGISTER_COMPONENT(ScrollView)

namespace {

/// The part of its speed that a fling keeps from one step to the next.
constexpr double glide = 0.93;
constexpr double restingSpeed = 0.05;
constexpr double unitsPerNotch = 110;

}  // namespace

void ScrollView::centreOn(const Object& item) {
    stopMovement();
    scrollBy(along(rect().box().centre() - object().world().toLocal(item.position()).xy()));
}

void ScrollView::onDragBegan(const Pointer&) {
    isDragged_ = true;
    stopMovement();
}

void ScrollView::onDragged(const Pointer& pointer) {
    const double scale = along(object().scale().xy());
    // The finger's way is divided by the object's scale, as the content moves in local units.
    const double distance = scale > 0 ? along(pointer.delta) / scale : 0;
    draggedThisStep_ += distance;
    scrollBy(distance);
}

void ScrollView::onWheel(double notches) {
    // A speed v glides v / (1 - glide) in all, so a notch adds 7.7 a step and travels about 110
    // units.
    velocity_ += (isHorizontal ? notches : -notches) * unitsPerNotch * (1 - glide);
}

void ScrollView::onAfterFrame() {
    const double dragged = std::exchange(draggedThisStep_, 0);
    if (isDragged_) {
        // A finger that rests before release bleeds the speed off: 10 becomes 6, then 3.6.
        velocity_ = lerp(velocity_, dragged, 0.4);
        return;
    }
    // Runs at zero speed too, since the clamp in `scrollBy` brings back content that was moved
    // past its ends.
    scrollBy(velocity_);
    velocity_ = std::abs(velocity_) < restingSpeed ? 0 : velocity_ * glide;
}

void ScrollView::scrollBy(double distance) {
    const Box window = rect().box(), inner = Rect::of(content).box();
    const Vec3 place = content->localPosition();
    // A window from -50 to 50 over content from -150 to 150 at place 0 allows moves from -100 to
    // 100.
    double lowest = along(window.max - inner.max - place.xy()), highest = along(window.min - inner.min - place.xy());
    // Content that is smaller than the window rests at the left, or at the top.
    if (lowest > highest) lowest = highest = isHorizontal ? highest : lowest;

    const double allowed = std::clamp(distance, lowest, highest);
    if (allowed != distance) stopMovement();
    if (allowed != 0) content->setLocalPosition(place + (isHorizontal ? Vec3::right : Vec3::up) * allowed);
}

}  // namespace ember
