#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace ember {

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

}  // namespace ember
