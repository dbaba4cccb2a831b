#pragma once

#include "engine/scene/Asset.h"
#include "engine/ui/Widget.h"

namespace ember {

/// A picture stretched over its rectangle, or a plain colour if there is none. A picture that names its borders
/// (Pictures.h) keeps them at their size and stretches only between them.
class Image final : public Graphic {
public:
    /// Where the filled part starts; the round ones start at the top.
    enum class Fill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    Sprite sprite;
    Fill fill = Fill::Left;
    /// The part that is drawn, from 0 to 1.
    float fillAmount = 1;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool keepsAspect = false;
    /// Adds its light to what lies behind it.
    bool isAdditive = false;
    SCENE_FIELDS_AFTER(Graphic, sprite, fill, fillAmount, keepsAspect, isAdditive)

    /// Gives the rectangle the picture's own size.
    void setNativeSize();
};

}  // namespace ember
