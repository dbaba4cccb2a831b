#pragma once

#include "engine/ui/Widget.h"

namespace ember {

/// Keeps its shown children in a row, a column or a grid, each at its own size, from the top left on.
class Layout final : public Widget {
public:
    /// Children to a row: 0 puts all in one, 1 makes a column.
    int columns = 0;
    Vec2 spacing;
    /// Kept free on each side.
    Vec2 padding;
    /// Where the whole block lies in the rectangle: (0, 0) is the bottom left.
    Vec2 alignment{0.5, 0.5};
    /// Sizes its own rectangle to the block, as the content of a scroll view needs.
    bool fitsWidth = false, fitsHeight = false;
    /// A child that is a text takes just the room of its lines: their width, or their height if it wraps.
    bool fitsTexts = true;
    SCENE_FIELDS(columns, spacing, padding, alignment, fitsWidth, fitsHeight, fitsTexts)

    /// Happens by itself when it is shown and at the end of each step.
    void arrange();

    void onEnable() override { arrange(); }
    void onAfterFrame() override { arrange(); }
};

}  // namespace ember
