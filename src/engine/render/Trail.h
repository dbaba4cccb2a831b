#pragma once

#include <deque>
#include <vector>

#include "engine/render/Renderer.h"

namespace ember {

/// A ribbon along the way its object has lately come. Enabling it starts it empty.
class Trail : public Renderer {
public:
    Trail();

    /// Seconds of scaled time.
    double lifetime = 0.3;
    double width = 0.3;
    /// Ramps from head to tail; `widths` multiply `width`.
    std::vector<Color> colors{Color(), Color().withAlpha(0)};
    std::vector<double> widths{1, 0};
    SCENE_FIELDS_AFTER(Renderer, lifetime, width, colors, widths)

    void clear() { points_.clear(); }

    void draw(DrawList& list) const override;
    void onEnable() override;
    void onAfterFrame() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };
    /// The newest first.
    std::deque<Point> points_;
};

}  // namespace ember
