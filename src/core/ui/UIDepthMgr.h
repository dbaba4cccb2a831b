#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Canvas;

/// Marks a canvas that `UIDepthMgr` gives a drawing order of its own.
class UIDepthMark : public Component {};

/// Orders the marked canvases below it as they stand in the tree, with room for each one's 3D models just above it.
class UIDepthMgr : public Component {
public:
    static inline Ref<UIDepthMgr> self;

    void onCreate() override { self = this; }
    void onStart() override;

    /// Draws the models below `renderParentObj` just above the canvas that `canvasChildrenObj` is in.
    static void SetRendersDepth(Ref<Object> canvasChildrenObj, Ref<Object> renderParentObj);
};

}  // namespace ember
