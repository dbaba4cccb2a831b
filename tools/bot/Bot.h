#pragma once

#include "bot/Lookout.h"
#include "bot/Route.h"
#include "bot/Thumbs.h"

namespace ember {

/// Plays a run as a decent player would. It reads the world, but changes it only by touching the screen.
class Bot {
public:
    /// Call before each step of the game.
    void play();

private:
    bool followTutorial();
    bool declineOffer();

    void run(Player& hero);
    void strikeInPassing(const Player& hero, bool mayLeap);
    void brawl(const Player& hero);
    bool isAboutToBeShot(const Player& hero) const;
    bool useSkill(const Player& hero);
    bool useShield(const Player& hero);

    void tapJump();
    void tapAttack();
    // The left-hand layout swaps what these two do.
    void tapRightHandJump();
    void tapRightHandAttack();

    Thumbs thumbs_;
    Lookout lookout_;
    Route route_;
    int steps_ = 0;
    int nextAttackStep_ = 0;
    int beatsWatchingHand_ = 0;
};

}  // namespace ember
