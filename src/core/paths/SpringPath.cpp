/*
 * Moves the hero along the track by tween, with control and gravity off until it completes. pathTF
 * marks the track being ridden.
 */
#include "core/paths/SpringPath.h"

#include "battle/hero/Player.h"
#include "core/props/HeroHold.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT_AS(SpringPath, "QZ.GuideLine.SpringPath")

void SpringPath::launch(Player& hero, Ref<Object> pad) {
    if (hero.pathTF == &object()) return;
    hero.pathTF = object();
    HeroHold::take(hero);
    hero.SetRollLoopState(rollLoopI);

    hero.moveTween.kill();
    // An unknown pad gives index -1, which is raised to 0; a pad at index 2 skips the two points
    // before it.
    hero.moveTween = SetPathMove(hero.object(), std::max(pathPointTFs.indexOf(pad), 0)).onComplete([rider = Ref(hero)] {
        rider->pathTF = nullptr;
        rider->moveTween = {};
        HeroHold::release(*rider);
    });
}

}  // namespace ember
