/*
 * Records where an object has been and draws the points as a strip of quads that faces the viewer.
 * onAfterFrame expires and adds points; draw only reads them.
 */
#include "engine/render/Trail.h"

#include "engine/base/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/Ramp.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(Trail)

Trail::Trail() {
    blend = Blend::Additive;
}

void Trail::onEnable() {
    Renderer::onEnable();
    // Otherwise points from before it was disabled could be joined to its new place.
    clear();
}

void Trail::onAfterFrame() {
    while (!points_.empty() && Clock::time() - points_.back().time > lifetime) points_.pop_back();
    if (points_.empty() || !nearlyEqual(points_.front().position, position())) {
        points_.push_front({position(), Clock::time()});
    }
}

void Trail::draw(DrawList& list) const {
    // Also keeps both divisions for the age below from dividing by zero.
    if (points_.size() < 2 || lifetime <= 0) return;
    const std::size_t last = points_.size() - 1;
    const auto inView = [&](std::size_t i) { return list.view().toView(points_[i].position); };
    const auto edgesAt = [&](std::size_t i) {
        // Taking the larger of time and place in the row brings the last point to the ramps' end,
        // however young it is. Point 2 of 0 to 4, 0.06 s old with a lifetime of 0.3, gets max(0.2,
        // 0.5) = 0.5.
        const double age =
            std::max((Clock::time() - points_[i].time) / lifetime, static_cast<double>(i) / static_cast<double>(last));
        const Vec3 heading = inView(i > 0 ? i - 1 : 0) - inView(std::min(i + 1, last));
        const double halfWidth = width * std::abs(object().scale().y) * sampleRamp(widths, age, 1.0) / 2;
        const Vec3 aside = Vec3(-heading.y, heading.x, 0).normalized() * halfWidth;
        const Color color = sampleRamp(colors, age, Color());
        return std::pair<DrawList::Corner, DrawList::Corner>{{inView(i) - aside, {1 - age, 0}, color},
                                                             {inView(i) + aside, {1 - age, 1}, color}};
    };
    auto newer = edgesAt(0);
    for (std::size_t i = 1; i <= last; ++i) {
        const auto older = edgesAt(i);
        list.addQuad(*this, {newer.first, newer.second, older.second, older.first});
        newer = older;
    }
}

}  // namespace ember
