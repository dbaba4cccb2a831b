#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Renderer;

/// Scrolls the texture of its object's renderer.
class ChangeMaterialOffest : public Component {
public:
    double x = 0, y = 0;  // a second
    Vec2 V2;              // the offset
    bool isIgnoreTimeScale = false;
    SCENE_FIELDS(x, y, V2, isIgnoreTimeScale)

    void onCreate() override;
    void onFrame() override;

private:
    Ref<Renderer> thisRenderer;
};

}  // namespace ember
