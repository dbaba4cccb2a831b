#pragma once

#include "core/state/Modes.h"

namespace ember {

class Collider;

/// Switches how the hero is controlled, and the HUD's layout with it.
void switchGameMode(GameMode mode);

/// Whether what touched a mode's trigger is the hero of a run that is still going.
bool isHeroInPlay(const Collider& other);

}  // namespace ember
