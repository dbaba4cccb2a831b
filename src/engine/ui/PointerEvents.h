#pragma once

#include "engine/ui/Control.h"

namespace ember {

/// A control without a look of its own, whose touches go to the calls that scene data binds.
/// A drag handler reads the finger from `Input::pointerPosition`.
class PointerEvents : public Control {
public:
    Event onClick, onDown, onUp, onBeginDrag, onDrag, onEndDrag;
    SCENE_FIELDS_AFTER(Control, onClick, onDown, onUp, onBeginDrag, onDrag, onEndDrag)

    bool wantsDrags() const override { return !onBeginDrag.isEmpty() || !onDrag.isEmpty(); }
    std::string handlerName() const override;

    void onPointerDown(const Pointer&) override { onDown.fire(); }
    void onPointerUp(const Pointer&) override { onUp.fire(); }
    void onPointerClick(const Pointer&) override { onClick.fire(); }
    void onDragBegan(const Pointer&) override { onBeginDrag.fire(); }
    void onDragged(const Pointer&) override { onDrag.fire(); }
    void onDragEnded(const Pointer&) override { onEndDrag.fire(); }
};

}  // namespace ember
