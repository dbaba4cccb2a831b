#pragma once

#include "engine/ui/Control.h"

namespace ember {

/// A window (with a `Mask`) on a larger rectangle, which it moves by drag, fling and wheel, on unscaled time.
/// Code may move the content too: it is brought back within its ends. `setEnabled(false)` holds it still.
class ScrollView final : public Control {
public:
    /// A child of this object.
    Ref<Object> content;
    bool isHorizontal = false;
    SCENE_FIELDS_AFTER(Control, content, isHorizontal)

    void stopMovement() { velocity_ = 0; }
    /// Puts `item`, which lies in the content, as near the middle as the ends allow.
    void centreOn(const Object& item);
    /// Moves the content as far as its ends allow.
    void scrollBy(double distance);

    bool wantsDrags() const override { return true; }
    void onPointerDown(const Pointer&) override { stopMovement(); }
    void onDragBegan(const Pointer&) override;
    void onDragged(const Pointer& pointer) override;
    void onDragEnded(const Pointer&) override { isDragged_ = false; }
    void onWheel(double notches) override;
    void onAfterFrame() override;
    void onDisable() override { stopMovement(); }

private:
    double along(Vec2 vector) const { return isHorizontal ? vector.x : vector.y; }

    /// Canvas units a step.
    double velocity_ = 0;
    double draggedThisStep_ = 0;
    bool isDragged_ = false;
};

}  // namespace ember
