/*
 * Turns the boxes of one graphic into triangles in pixels and appends them to a mesh. The
 * constructor finds where the graphic's origin and axes fall on the screen and turns the clip box
 * into half-planes in the graphic's own space. quad() trims a box by these and by later cuts, and
 * vertexAt() gives each corner its place, texel and colour. Colours and cuts hold for the quads
 * that follow, so they have to be set first.
 */
#include "engine/render/Stamp.h"

#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"

namespace ember {
namespace {

// Steps are rounded up: a scale of 1.1 is rasterised at 1.41, and one of 1.5 at 2.
constexpr double densityStepsPerDoubling = 2;
constexpr double tolerance = 1e-3;

/// A quad gains at most one corner from each cut: four of the clip and two of a fill.
struct Polygon {
    std::array<Vec2, 12> corners;
    int count = 0;

    // A corner right on the border is kept by the first test and adds no second one, as the
    // product is then 0. For distances 3 and -1 the new corner lies 3/4 of the way along.
    Polygon within(const Stamp::HalfPlane& side) const {
        Polygon kept;
        const auto add = [&kept](Vec2 corner) {
            if (kept.count < std::ssize(kept.corners)) kept.corners[kept.count++] = corner;
        };
        for (int i = 0; i < count; ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % count];
            const double fromDistance = side.distanceTo(from), toDistance = side.distanceTo(to);
            if (fromDistance >= 0) add(from);
            if (fromDistance * toDistance < 0) add(lerp(from, to, fromDistance / (fromDistance - toDistance)));
        }
        return kept;
    }
};

Color premultiplied(const Color& color, bool isAdditive) {
    // Scene data and tweens may overshoot; only the hover tint is meant to brighten.
    const auto limited = [](double channel) { return std::clamp(channel, 0.0, 1.25); };
    const double opacity = clamp01(color.a);
    return {limited(color.r) * opacity, limited(color.g) * opacity, limited(color.b) * opacity,
            isAdditive ? 0 : opacity};
}

}  // namespace

Stamp::Stamp(CanvasMesh& mesh, const Graphic& graphic, const Appearance& appearance)
    : mesh_(mesh), appearance_(appearance) {
    const Placement& world = graphic.object().world();
    const auto project = [&](const Vec3& local) { return Ui::toPixels(appearance.apply(world.toWorld(local).xy())); };
    // Three projected points describe the whole mapping, as long as it is a linear one plus a
    // shift.
    origin_ = project(Vec3::zero);
    xAxis_ = project(Vec3::right) - origin_;
    yAxis_ = project(Vec3::up) - origin_;

    const double unit = Screen::pixelsPerCanvasUnit();
    const double scale = std::max({std::abs(world.scale.x), std::abs(world.scale.y), 0.25});
    // The tolerance keeps a scale of 1 with a little rounding noise from going up a step.
    const double step = std::ceil(std::log2(scale) * densityStepsPerDoubling - tolerance);
    density_ = unit * std::exp2(step / densityStepsPerDoubling);
    isOnGrid_ = (xAxis_ - Vec2(unit, 0)).length() < tolerance && (yAxis_ - Vec2(0, unit)).length() < tolerance;

    if (appearance.clip == Box::everywhere()) return;
    const Vec2 low = Ui::toPixels(appearance.clip.min) - origin_, high = Ui::toPixels(appearance.clip.max) - origin_;
    // A point's pixel x past the origin is its dot product with acrossX, so the clip stays upright
    // on the screen even when the graphic is turned.
    const Vec2 acrossX{xAxis_.x, yAxis_.x}, acrossY{xAxis_.y, yAxis_.y};
    cuts_ = {{acrossX, -low.x}, {-acrossX, high.x}, {acrossY, -low.y}, {-acrossY, high.y}};
}

Vec2 Stamp::snapped(Vec2 point) const {
    if (!isOnGrid_) return point;
    const Vec2 pixel = toPixels(point);
    // The tolerance sends 2.4999 to 3 just as 2.5, so noise does not shift an edge by a pixel.
    return (Vec2(std::floor(pixel.x + 0.5 + tolerance), std::floor(pixel.y + 0.5 + tolerance)) - origin_) / density_;
}

void Stamp::setColor(const Color& color, const Color& bottomTint, const Box& span, bool isAdditive) {
    top_ = premultiplied(color * appearance_.tint, isAdditive);
    bottom_ = premultiplied(color * bottomTint * appearance_.tint, isAdditive);
    span_ = span;
}

void Stamp::quad(const Box& box, unsigned texture, const Box& uv) {
    if (box.isEmpty()) return;
    Polygon polygon{{box.min, box.at({1, 0}), box.max, box.at({0, 1})}, 4};
    for (const HalfPlane& side : cuts_) polygon = polygon.within(side);
    if (polygon.count < 3) return;

    // Neighbouring quads with one texture share a run.
    if (mesh_.runs.empty() || mesh_.runs.back().texture != texture) {
        mesh_.runs.push_back({texture, static_cast<int>(mesh_.vertices.size()), 0});
    }
    // The polygon stays convex, so a fan from its first corner fills it: five corners give three
    // triangles.
    for (int i = 2; i < polygon.count; ++i) {
        for (const int corner : {0, i - 1, i}) mesh_.vertices.push_back(vertexAt(polygon.corners[corner], box, uv));
        mesh_.runs.back().count += 3;
    }
}

CanvasMesh::Vertex Stamp::vertexAt(Vec2 point, const Box& box, const Box& uv) const {
    const Vec2 pixel = toPixels(point), inside = point - box.min;
    const Vec2 texel = uv.at({inside.x / box.size().x, inside.y / box.size().y});
    // A span without height takes the top colour throughout.
    const double height = span_.size().y > 0 ? (point.y - span_.min.y) / span_.size().y : 1;
    return {static_cast<float>(pixel.x / Screen::width() * 2 - 1),
            static_cast<float>(pixel.y / Screen::height() * 2 - 1),
            static_cast<float>(texel.x),
            static_cast<float>(texel.y),
            lerp(bottom_, top_, height),
            static_cast<float>(appearance_.greyness)};
}

}  // namespace ember
