/*
 * Answers a touch with an effect, a sound and a bounce, then hands the hero to the SpringPath.
 * Other things on the hero's layer get the bounce without the launch.
 */
#include "core/paths/Spring.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "core/paths/SpringPath.h"
#include "core/state/Data.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT_AS(Spring, "QZ.GuideLine.Spring")

void Spring::onCreate() {
    if (!springPath) springPath = object().parent()->get<SpringPath>();
    initScale = object().localScale();
}

void Spring::onHeroEnter(Ref<Player> hero) {
    Combat::spawn(colliderEffectObj, position());
    Data::self->SetPlayEffectAC(colliderAC);
    bounce();
    if (hero) springPath->launch(*hero, object());
}

void Spring::bounce() {
    constexpr double swell = 2, swellSeconds = 0.1, settleSeconds = 5;
    // A new touch may come during the long settling. Both tweens aim at multiples of initScale,
    // not the current size, so repeated touches don't make the pad grow.
    Tween::killAll(object());
    Tween::sequence(object())
        .append(Tween::scale(object(), initScale * swell, swellSeconds))
        .append(Tween::scale(object(), initScale, settleSeconds));
}

}  // namespace ember
