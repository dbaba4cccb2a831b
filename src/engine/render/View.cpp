/*
 * Sets up the canvas view and culls spheres against a view.
 */
#include "engine/render/View.h"

#include "engine/render/Screen.h"

namespace ember {

View View::ofCanvas() {
    constexpr double reach = 4000;
    return {.isOrthographic = true,
            .halfHeight = Screen::canvasHeight / 2,
            .aspect = Screen::aspect(),
            .nearClip = -reach,
            .farClip = reach};
}

// Tests the sphere's bounding box, so a sphere just outside a corner may pass, but one in view is
// never refused.
bool View::sees(const Vec3& centre, double radius) const {
    if (centre.z + radius < nearClip || centre.z - radius > farClip) return false;
    // The view is widest at the sphere's far side.
    const Vec2 extent = extentAt(centre.z + radius);
    return std::abs(centre.x) - radius <= extent.x && std::abs(centre.y) - radius <= extent.y;
}

}  // namespace ember
