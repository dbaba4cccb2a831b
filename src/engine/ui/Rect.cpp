/*
 * Works out a rectangle's size and place from its anchors, and keeps the object's local position
 * in step with them. The anchor point last used is remembered in `at.origin`; when the anchors
 * move, the object is shifted by the difference, so moves made by other code survive. Sizes are
 * computed on demand up the chain of parents, whereas positions change only when a load, a
 * creation, a new parent or `setSize` calls for it.
 */
#include "engine/ui/Rect.h"

#include "engine/base/Console.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Ui.h"

namespace ember {

REGISTER_COMPONENT(Rect)

void Rect::Anchoring::load(const FieldSource& source) {
    loadValue(initial, source);
}

Rect& Rect::of(const Object& object) {
    const Ref<Rect> rect = object.get<Rect>();
    if (!rect) fail(object.path() + " has no Rect");
    return *rect;
}

// Stretching adds the anchors' share of the parent: anchors (0, 0) and (1, 1) with a `sizeDelta`
// of (-20, -20) in a parent of 200 by 100 give 180 by 80.
Vec2 Rect::size() const {
    if (anchorMin == anchorMax) return sizeDelta;
    return sizeDelta + parentBox().size().scaled(anchorMax - anchorMin);
}

void Rect::setSize(Vec2 wanted) {
    const Vec2 growth = wanted - size();
    if (growth.length() < 1e-9) return;
    // The anchors' share does not depend on `sizeDelta`, so adding the difference gives exactly
    // the wanted size.
    sizeDelta += growth;
    followAnchors(object());
}

Box Rect::box() const {
    const Vec2 extent = size();
    const Vec2 min = -extent.scaled(pivot);
    return {min, min + extent};
}

Box Rect::worldBox() const {
    const Box own = box();
    // Starts inside out, so that the first corner sets both ends. All four corners are needed
    // because the object may be turned.
    Box around{Box::everywhere().max, Box::everywhere().min};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 point = object().world().toWorld({own.at(corner), 0});
        around.min = {std::min(around.min.x, point.x), std::min(around.min.y, point.y)};
        around.max = {std::max(around.max.x, point.x), std::max(around.max.y, point.y)};
    }
    return around;
}

Vec3 Rect::anchoredPosition() const {
    return object().localPosition() - Vec3(at.origin, 0);
}

void Rect::setAnchoredPosition(const Vec3& position) {
    object().setLocalPosition(position + Vec3(at.origin, 0));
}

void Rect::setAnchoredPosition(Vec2 position) {
    setAnchoredPosition(Vec3(position, object().localPosition().z));
}

void Rect::followAnchors(const Object& tree) {
    if (const Ref<Rect> rect = tree.get<Rect>()) rect->followAnchor();
    for (const Object* child : tree.children()) followAnchors(*child);
}

// Loading adds the anchor point to the position, so this must run once for an object. In a centred
// parent of 200 by 100, anchors at (1, 1) and an initial (-10, -10) add (90, 40).
void Rect::onLoaded() {
    at.origin = anchorPoint();
    object().setLocalPosition(object().localPosition() + Vec3(at.origin + at.initial, 0));
}

// A copy still counts from where the anchors of its original were.
void Rect::onCreate() {
    followAnchor();
}

// Until it is created, a copy keeps its original's origin, so that `onCreate` can carry it to the new anchors.
void Rect::onParentChanged() {
    if (isCopy() && !isCreated()) return;
    // Only the origin changes here: the object keeps its local position under the new parent, and
    // its anchored position is what differs.
    at.origin = anchorPoint();
    if (anchorMin != anchorMax) followAnchors(object());
}

Box Rect::parentBox() const {
    const Ref<Object> parent = object().parent();
    const Ref<Rect> outer = parent ? parent->get<Rect>() : nullptr;
    return outer ? outer->box() : Ui::screenBox();
}

Vec2 Rect::anchorPoint() const {
    return parentBox().at(anchorMin + (anchorMax - anchorMin).scaled(pivot));
}

void Rect::followAnchor() {
    const Vec2 shift = anchorPoint() - at.origin;
    if (shift == Vec2()) return;
    at.origin += shift;
    object().setLocalPosition(object().localPosition() + Vec3(shift, 0));
}

}  // namespace ember
