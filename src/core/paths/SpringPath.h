#pragma once

#include "core/paths/Path.h"

namespace ember {

class Player;

/// The track along which its spring pads throw the hero.
class SpringPath : public Path {
public:
    int rollLoopI = 0;
    SCENE_FIELDS_AFTER(Path, rollLoopI)

    /// From the pad, or from the first point if the pad is not one of them. Nothing if the hero is riding it already.
    void launch(Player& hero, Ref<Object> pad);
};

}  // namespace ember
