#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

namespace ember {

class Rect;

/// How the widgets on an object and around it make it appear. Only `clip` matters to touches.
struct Appearance {
    Box clip = Box::everywhere();
    Color tint;
    /// 1 takes all colour away.
    double greyness = 0;
    /// A canvas point p is drawn at p × zoom + shift.
    double zoom = 1;
    Vec2 shift;

    Vec2 apply(Vec2 point) const { return point * zoom + shift; }
    void zoomAbout(Vec2 point, double factor) {
        shift += point * (zoom * (1 - factor));
        zoom *= factor;
    }
};

/// A component that takes part in a canvas, within the `Rect` of its object.
class Widget : public Component {
public:
    Rect& rect() const;

    /// Changes the appearance of its own object and of everything below it.
    virtual void restyle(Appearance& /*appearance*/) const {}
    /// Whether a touch inside its rectangle ends here instead of reaching what lies behind.
    virtual bool stopsTouches() const { return false; }

    void onLoaded() override;
};

/// A widget that is drawn.
class Graphic : public Widget {
public:
    Color color;
    /// Multiplies the colour toward the bottom edge, for a gradient.
    Color bottomTint;
    bool blocksTouches = false;
    SCENE_FIELDS(color, bottomTint, blocksTouches)

    bool stopsTouches() const override { return blocksTouches; }
};

}  // namespace ember
