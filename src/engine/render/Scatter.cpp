/*
 * Fills a backdrop with models strewn over a grid of cells, storing none of them. Each frame
 * `draw` finds the cells near the view, and `drawCell` derives a cell's model, place and motion
 * from its seed and the clock. The same cell thus looks the same whenever it comes back into view.
 */
#include "engine/render/Scatter.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

// A backdrop is laid out for a camera this far above its root. It lags by a share of any further height, within limits
// that keep its floor below the lane and its tops in view.
constexpr double usualEyeHeight = 2.6;
constexpr double lagShare = 0.3;
constexpr double mostLagBelow = 5, mostLagAbove = 1.2;

/// Guards against a view so wide that its cells could not be counted through.
constexpr double mostCellsAside = 200;
constexpr double swaysPerSecond = 0.22;

}  // namespace

REGISTER_COMPONENT(Scatter)

void Scatter::draw(DrawList& list) const {
    // `drawCell` picks from the list and needs at least one model.
    if (models.empty()) return;
    const View& view = list.view();
    const Placement inWorld = frameFor(view.eye), frame = list.inView(inWorld);
    const double eyeZ = inWorld.toLocal(view.eye).z;
    // Without spacing there is a single cell, which keeps level with the eye along z.
    if (spacing <= 0) return drawCell(list, frame, {0, 0, eyeZ + object().localPosition().z}, RandomStream(seed));

    const double depth = frame.toWorld({0, 0, eyeZ}).z, thickness = stray.x + largestReach();
    if (std::abs(depth) - thickness > view.farClip) return;
    const double farthest = std::abs(depth) + thickness;
    // Widened by the stray and the reach, so that a model whose cell lies just outside the view
    // isn't cut off at the edge.
    const double halfSeen = view.extentAt(farthest).x / std::abs(frame.scale.z) + stray.z + largestReach();
    const double aside = std::min(mostCellsAside, halfSeen / spacing);
    // The cell opposite the eye, as a fraction. With the eye at 25, a shift of 5 and a spacing of
    // 10 it is 2; with 3 aside, cells -1 to 4 are drawn.
    const double shift = drift * Clock::time(), abreast = (eyeZ - shift) / spacing;
    int first = toInt(std::floor(abreast - aside)), end = toInt(std::ceil(abreast + aside));
    if (cells) {
        first = std::max(first, 0);
        end = std::min(end, *cells);
    }
    for (int row = 0; row < rows; ++row) {
        // Seeds come from the row and cell numbers, not from the order of drawing, so moving the
        // view doesn't reshuffle the models.
        const std::uint64_t rowSeed = RandomStream(RandomStream(seed).next() + row).next();
        for (int cell = first; cell < end; ++cell) {
            const RandomStream random(RandomStream(rowSeed + cell).next());
            drawCell(list, frame, {0, -row * spacing, (cell + 0.5) * spacing + shift}, random);
        }
    }
}

Placement Scatter::frameFor(const Vec3& eye) const {
    Placement frame = object().world();
    if (followsHeight) {
        const double climbed = eye.y - (frame.position.y - object().localPosition().y) - usualEyeHeight;
        const double limit = climbed > 0 ? mostLagBelow : mostLagAbove;
        // Small climbs are followed by 0.7 of their height, and the lag levels off at its limit.
        // For a climb of 10 it is 5 * tanh(0.6), about 2.7, so the frame rises 7.3.
        frame.position.y += climbed - limit * std::tanh(climbed * lagShare / limit);
    }
    return frame;
}

double Scatter::largestReach() const {
    double reach = 0;
    for (const Model& model : models)
        reach = std::max(reach, model.geometry().centre.length() + model.geometry().radius);
    return reach * sizes.y;
}

// The stream is drawn from in a fixed order; a draw added or moved changes everything picked after
// it.
void Scatter::drawCell(DrawList& list, const Placement& frame, const Vec3& middle, RandomStream random) const {
    if (random.between(0, 1) >= chance) return;
    const auto within = [&](const Vec3& most) {
        return most.scaled({random.between(-1, 1), random.between(-1, 1), random.between(-1, 1)});
    };
    const Model& model = models[random.range(0, static_cast<int>(models.size()))];
    const double size = random.between(sizes.x, sizes.y);
    const double time = Clock::time() * random.between(0.7, 1.3);
    const double phase = radians(360 * (random.between(0, 1) + time * swaysPerSecond));

    Vec3 offset = within(stray);
    // Wraps the rise within the stray: with 2 either way, 2.5 comes back in as -1.5. A stray of 0
    // would give a period of 0 and no valid remainder.
    if (rise != 0 && stray.y > 0) offset.y = std::remainder(offset.y + rise * time, 2 * stray.y);
    offset.y += bob * std::cos(phase);
    Vec3 angles = within(tilt);
    // The random sign makes models spin either way; `copysign` uses only the size of `spin`.
    angles.x += sway * std::sin(phase) + std::copysign(spin, random.between(-1, 1)) * time;
    const Placement place{frame.toWorld(middle + offset), frame.rotation * Quat::fromEuler(angles), frame.scale * size};
    list.addModel(*this, model.geometry(), place, {}, unlit ? 1 : 0);
}

}  // namespace ember
