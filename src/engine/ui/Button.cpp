/*
 * Restyles a button by the first state that holds: not interactable, then pressed, then hovered.
 * The caller hands the appearance on to what lies below, so one change here reaches the button's
 * whole tree.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace ember {

REGISTER_COMPONENT(Button)

namespace {

constexpr Color pressedTint{0.8, 0.8, 0.8};
constexpr Color hoveredTint{1.12, 1.12, 1.12};
constexpr Color disabledTint{0.75, 0.75, 0.78};

}  // namespace

void Button::restyle(Appearance& appearance) const {
    if (!interactable) {
        // Returning here also keeps an off button from brightening under the mouse.
        if (!greysOut) return;
        appearance.greyness = 1;
        appearance.tint = appearance.tint * disabledTint;
    } else if (isPressed()) {
        appearance.zoomAbout(rect().worldBox().centre(), pressedScale);
        appearance.tint = appearance.tint * pressedTint;
    } else if (Ui::hovered() == this) {
        appearance.tint = appearance.tint * hoveredTint;
    }
}

}  // namespace ember
