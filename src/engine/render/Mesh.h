#pragma once

#include <optional>

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace ember {

/// A box along the world's axes.
struct Bounds {
    Vec3 low, high;

    void include(const Vec3& point);
    void include(const Bounds& other);
};

/// Draws a model at its object.
class Mesh : public Renderer {
public:
    Model shapes;
    /// Shows its colours as they are. An additive mesh always does.
    bool unlit = false;
    /// Keeps its +x side toward the camera, however its object is turned.
    bool billboard = false;
    SCENE_FIELDS_AFTER(Renderer, shapes, unlit, billboard)

    void draw(DrawList& list) const override;
};

/// Around the opaque meshes shown in `tree`, as they stand now: its solid body, without glows and effects. None when
/// it has no such mesh.
std::optional<Bounds> solidBounds(const Object& tree);

}  // namespace ember
