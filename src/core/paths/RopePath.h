#pragma once

#include "core/paths/Path.h"

namespace ember {

class Player;

/// Catches the hero wherever they cross it and carries them to its end.
class RopePath : public Path {
public:
    void onFrame() override;

private:
    void watchForHero();
    void startRide(Player& hero, const Vec3& from, int nextPointI);
    void holdHero(Player& hero) const;
    void endRide();

    Ref<Object> movePointTF;
    Ref<Player> rider_;
};

}  // namespace ember
