#include "menus/upgrades/PowerDigits.h"

#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "menus/upgrades/Upgrades.h"

namespace ember {

// The pet screen needs nothing more of it.
REGISTER_COMPONENT_AS(PowerDigits, "PetPanel.FightingPower")

void PowerDigits::drawPower() {
    if (drawnPower_ == currentFightingPower()) return;
    drawnPower_ = currentFightingPower();
    UiMgr::self->SetImageNumber(drawnPower_, powerNumSmall, UiMgr::NumSpriteEnum::Green);
}

}  // namespace ember
