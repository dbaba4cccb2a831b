#include <algorithm>

#include "core/props/HeroTrigger.h"
#include "engine/scene/Registry.h"

namespace ember {

/// A treadmill: each time the hero touches it, the rearmost piece of the level is laid ahead of the others.
class InfiniteScene : public HeroTrigger {
public:
    Table<Ref<Object>> sceneTFs;  // in travel order, evenly spaced
    SCENE_FIELDS(sceneTFs)

private:
    void onHeroEnter(Ref<Player> /*hero*/) override {
        const Vec3 spacing = sceneTFs[1]->position() - sceneTFs[0]->position();
        sceneTFs.front()->setPosition(sceneTFs.back()->position() + spacing);
        std::ranges::rotate(sceneTFs, sceneTFs.begin() + 1);
    }
};

REGISTER_COMPONENT(InfiniteScene)

}  // namespace ember
