#pragma once

#include "engine/base/Math.h"

namespace ember {

class Player;

/// The hero as the bot imagines it: running right through the level as it stands now, step by step. It errs on the
/// safe side at ledges, so that what works here works in the game.
struct Runner {
    explicit Runner(const Player& hero);

    Vec3 feet, velocity;
    double facing;  // 1 or -1
    int jumpsLeft;
    bool isOnGround, isAtWall, isHoldingWall, isOffWall;
    double runSpeed, jumpSpeed, slideSpeed;

    /// As a person would, it leaps off a wall only once it holds it.
    bool canJump() const { return isOnGround || (isAtWall ? isHoldingWall : jumpsLeft > 0); }
    void jump();
    void step();

private:
    void fall();
    bool meetsWall(double within) const;
};

}  // namespace ember
