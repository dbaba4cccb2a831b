#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace ember {

class DrawList;

enum class Blend { Opaque, Alpha, Additive };

/// How a renderer's triangles are coloured and ordered.
struct Material {
    /// Under a canvas it is drawn over the canvases of this order and lower, and never under its own. In the world,
    /// blended things of a higher order are drawn later.
    int sortingOrder = 0;
    /// Multiplies its colours; an alpha below 1 makes even an opaque thing translucent.
    Color tint;
    /// Multiplies the colours of the shapes that do not glow: dusk on scenery whose windows stay bright.
    Color ambient;
    /// Covers it with this colour, by as much as the colour's alpha: the flash of a hit.
    Color flash{1, 1, 1, 0};
    Blend blend = Blend::Opaque;
    Sprite texture;
    Vec2 textureOffset;
    Vec2 textureScale{1, 1};
    /// How much of the environment's fog it takes, from 0 to 1.
    double fog = 1;
    SCENE_FIELDS(sortingOrder, tint, ambient, flash, blend, texture, textureOffset, textureScale, fog)
};

/// Anything drawn in three dimensions. It is drawn while it is live: by the cameras whose mask has its layer, or, under
/// a canvas, between the canvases.
class Renderer : public Component, public Material {
public:
    /// In the order in which they were enabled.
    static const std::vector<const Renderer*>& all();

    virtual void draw(DrawList& list) const = 0;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ember
