#pragma once

#include <optional>
#include <vector>

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace ember {

class RandomStream;

/// Models strewn along its object's z for a side camera, one to a cell. What stands in a cell follows from the cell's
/// number, so a row of any length keeps no state and costs only what is in view.
class Scatter : public Renderer {
public:
    std::vector<Model> models;
    /// The length of a cell. With 0 there is one model, which stays abreast of the camera, as the sun does.
    double spacing = 0;
    /// How many there are from the origin on; without it they go on for ever both ways.
    std::optional<int> cells;
    /// Further rows lie `spacing` below one another.
    int rows = 1;
    /// The share of cells that hold a model.
    double chance = 1;
    int seed = 0;

    /// The most by which one stands off its cell's middle, along each axis.
    Vec3 stray;
    /// The least and the most scale.
    Vec2 sizes{1, 1};
    /// The most by which one is turned about each axis.
    Vec3 tilt;
    bool unlit = false;

    /// Units a second along z and y. What leaves the height of `stray` comes back at its other side.
    double drift = 0;
    double rise = 0;
    /// Degrees a second about x, either way round.
    double spin = 0;
    /// How far one rocks, in degrees, and bobs.
    double sway = 0;
    double bob = 0;
    /// It climbs and descends with the camera, lagging a little, so that a backdrop stays in the picture.
    bool followsHeight = false;

    SCENE_FIELDS_AFTER(Renderer, models, spacing, cells, rows, chance, seed, stray, sizes, tilt, unlit, drift, rise,
                       spin, sway, bob, followsHeight)

    void draw(DrawList& list) const override;

private:
    Placement frameFor(const Vec3& eye) const;
    double largestReach() const;
    void drawCell(DrawList& list, const Placement& frame, const Vec3& middle, RandomStream random) const;
};

}  // namespace ember
