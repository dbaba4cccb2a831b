#pragma once

#include <vector>

#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace ember {

/// Draws the world as seen along its object's +z. Live cameras draw one over another by `depth`, then the canvases.
class Camera : public Component {
public:
    enum class Clear {
        Sky,
        /// `background`; if that is translucent, it veils what earlier cameras drew.
        Color,
        /// Draws over the earlier cameras' picture.
        Nothing,
    };

    /// The live camera whose object is tagged "MainCamera"; empty when there is none.
    static Ref<Camera> main();
    /// The live cameras, in drawing order.
    static std::vector<const Camera*> all();

    /// Vertical, in degrees.
    double fieldOfView = 60;
    /// On a screen narrower than this width over height, a perspective camera sees as wide as it would at it, and more
    /// above and below, so that nothing at the sides of the picture comes nearer the middle. 0: it always keeps its
    /// field of view.
    double leastAspect = 0;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    double orthographicSize = 5;
    double nearClip = 0.5;
    double farClip = 1000;
    /// A camera whose mask is empty draws nothing at all and only converts points, as the UI camera does.
    LayerMask cullingMask = LayerMask::all();
    int depth = 0;
    Clear clear = Clear::Sky;
    Color background{0, 0, 0};
    SCENE_FIELDS(fieldOfView, leastAspect, orthographic, orthographicSize, nearClip, farClip, cullingMask, depth, clear,
                 background)

    View view() const;

    // Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the distance
    // in front of the camera.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    Vec3 worldToViewportPoint(const Vec3& world) const;
    Vec3 viewportToWorldPoint(const Vec3& viewport) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ember
