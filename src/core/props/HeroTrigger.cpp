/*
 * Filters touches by layer before passing them on to the derived trigger.
 */
#include "core/props/HeroTrigger.h"

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/physics/Collider.h"

namespace ember {

void HeroTrigger::onTriggerEnter(Collider& other) {
    if (other.layer() == Data::self->playerLayer) onHeroEnter(other.get<Player>());
}

}  // namespace ember
