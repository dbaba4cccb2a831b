/*
 * Keeps the list of live cameras, which each joins when enabled and leaves when disabled, and
 * converts points between the world and the screen. Every conversion goes through `view`, built
 * afresh from the current fields and screen shape, and screen points pass through viewport points.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/LiveList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Camera)

Ref<Camera> Camera::main() {
    for (Camera* camera : liveList<Camera>()) {
        if (camera->object().tag == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<const Camera*> Camera::all() {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : liveList<Camera>()) {
        // Inserting after equal depths keeps cameras of the same depth in the order of the live
        // list.
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
    }
    return cameras;
}

View Camera::view() const {
    const double aspect = Screen::aspect();
    // For a perspective camera this is half the height seen at distance 1. With a `leastAspect` of
    // 1.5 on a screen of 0.75 it doubles, which keeps the width that a screen of 1.5 would show.
    // The clamp keeps the tangent positive and finite.
    const double lens =
        std::tan(radians(std::clamp(fieldOfView, 1.0, 179.0)) / 2) * std::max(1.0, leastAspect / aspect);
    return {.eye = position(),
            .rotation = object().rotation(),
            .isOrthographic = orthographic,
            .halfHeight = orthographic ? orthographicSize : lens,
            .aspect = aspect,
            .nearClip = nearClip,
            .farClip = farClip};
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    const View seen = view();
    const Vec3 point = seen.toView(world);
    const Vec2 extent = seen.extentAt(point.z);
    // Nothing can be divided by an extent of zero, so such a point counts as the middle.
    if (extent.y == 0) return {0.5, 0.5, point.z};
    return {(point.x / extent.x + 1) / 2, (point.y / extent.y + 1) / 2, point.z};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& viewport) const {
    const View seen = view();
    const Vec2 fromMiddle = viewport.xy() * 2 - Vec2(1, 1);
    return seen.toWorld({fromMiddle.scaled(seen.extentAt(viewport.z)), viewport.z});
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    return worldToViewportPoint(world).scaled({Screen::size(), 1});
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    return viewportToWorldPoint({screen.x / Screen::width(), screen.y / Screen::height(), screen.z});
}

void Camera::onEnable() {
    liveList<Camera>().push_back(this);
}

void Camera::onDisable() {
    std::erase(liveList<Camera>(), this);
}

}  // namespace ember
