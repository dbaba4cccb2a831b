/*
 * Records the win in the shared state before it puts the hero into the winning state.
 */
#include "core/props/WinPoint.h"

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(WinPoint)

void WinPoint::onHeroEnter(Ref<Player> hero) {
    Data::self->isGameWin = true;
    hero->SetWinState();
}

}  // namespace ember
