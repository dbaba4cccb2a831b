#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// The light and air of a scene. The defaults are the studio in which models on a canvas stand.
struct Atmosphere {
    /// From the top of the screen to the bottom.
    std::vector<Color> sky{{0.08, 0.11, 0.18}, {0.2, 0.26, 0.38}};
    Color fogColor{0.2, 0.26, 0.38};
    /// Of thin fog, if that differs: far hills turn violet before they fade into a golden horizon.
    std::optional<Color> nearFogColor;
    /// Fog grows from none at `fogStart` in front of the camera toward `fogColor`'s alpha, and has two thirds of that
    /// at `fogEnd`.
    double fogStart = 1000;
    double fogEnd = 2000;
    /// How many times thicker again the fog lies on the horizon. It thins out above, so far things fade at their feet.
    double mist = 0;
    /// Toward the light, as the camera sees it (x right, y up, z away), so that figures read from any side.
    Vec3 lightDirection{0.45, 0.7, -0.55};
    /// What colours are multiplied by in the brightest and the darkest band.
    Color light{1, 0.98, 0.94};
    Color shade{0.52, 0.54, 0.7};
    /// Added at the edges of lit things, by as much as its alpha.
    Color rim{0.8, 0.9, 1, 0.22};
    SCENE_FIELDS(sky, fogColor, nearFogColor, fogStart, fogEnd, mist, lightDirection, light, shade, rim)
};

/// Gives the world its atmosphere. Of several, the one enabled last holds.
class Environment : public Component, public Atmosphere {
public:
    static const Atmosphere& current();
    static const Atmosphere& studio();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ember
