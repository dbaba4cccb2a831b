#pragma once

#include "engine/ui/PointerEvents.h"

namespace ember {

/// A control that, with all that is below it, sinks while pressed, brightens under the mouse and turns grey while it
/// is not interactable. None of this changes the object's own scale or its graphics' colours.
class Button : public PointerEvents {
public:
    float pressedScale = 0.94F;
    bool greysOut = true;
    SCENE_FIELDS_AFTER(PointerEvents, pressedScale, greysOut)

    void restyle(Appearance& appearance) const override;
};

}  // namespace ember
