/*
 * Sets the game mode together with the HUD layout, and lets mode triggers accept a touch only from
 * the player's layer while the run goes on.
 */
#include "core/modes/ModeSwitch.h"

#include "battle/hud/GamePanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/physics/Collider.h"

namespace ember {

void switchGameMode(GameMode mode) {
    Data::self->curGameMode = mode;
    UiMgr::self->gamePanel->SetChangeGamePanel(mode);
}

bool isHeroInPlay(const Collider& other) {
    return other.object().layer() == Data::self->playerLayer && !Data::self->isGameOver;
}

}  // namespace ember
