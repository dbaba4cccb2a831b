#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"

namespace ember {

class FieldSource;

/// The rectangle of a UI object, anchored in its parent's rectangle, or in the screen if the parent has none.
/// Canvas space is world space: the origin is the centre of the screen, y is up and one unit is one canvas unit.
/// The object's local position stays the truth, so the object may be moved and re-parented like any other.
class Rect final : public Component {
public:
    /// Scene data's anchored position, and the point in the parent from which the object's position counts now.
    struct Anchoring {
        Vec2 initial, origin;
        void load(const FieldSource& source);
    };

    /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
    Vec2 anchorMin{0.5, 0.5}, anchorMax{0.5, 0.5};
    /// The point of the rectangle at which the object stands.
    Vec2 pivot{0.5, 0.5};
    /// Added to the span between the anchors. Code changes it through `setSize`.
    Vec2 sizeDelta;
    Anchoring at;
    SCENE_FIELDS(anchorMin, anchorMax, pivot, sizeDelta, at)

    /// Fails if the object has none.
    static Rect& of(const Object& object);
    static Rect& of(const Ref<Object>& object) { return of(*object); }

    Vec2 size() const;
    void setSize(Vec2 size);
    /// Around the pivot, in the object's own space.
    Box box() const;
    /// The upright box around it in canvas space.
    Box worldBox() const;

    /// The pivot's offset from the anchors; z is the object's local z.
    Vec3 anchoredPosition() const;
    void setAnchoredPosition(const Vec3& position);
    void setAnchoredPosition(Vec2 position);

    /// Moves every rectangle in the tree along with its anchors, after a size above it has changed.
    static void followAnchors(const Object& tree);

    void onLoaded() override;
    void onCreate() override;
    void onParentChanged() override;

private:
    Box parentBox() const;
    Vec2 anchorPoint() const;
    void followAnchor();
};

}  // namespace ember
