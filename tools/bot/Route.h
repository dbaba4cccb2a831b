#pragma once

#include <deque>

namespace ember {

class Lookout;
class Player;

/// When to jump on the way to the right, found by trying jumps out on a `Runner`.
class Route {
public:
    /// The bot decides once in this many steps.
    static constexpr int stepsPerBeat = 4;

    /// Call on every beat of a run. True if the hero is to jump now.
    bool takeBeat(const Player& hero, const Lookout& lookout);
    bool isJumpAhead() const;
    void forget() { *this = {}; }

private:
    bool stillHolds(const Player& hero, const Lookout& lookout) const;
    void search(const Player& hero, const Lookout& lookout);

    std::deque<bool> jumps_;  // by beat
    double goalZ_ = 0;
    double harm_ = 0;  // what the route could not avoid
    int beatsToWait_ = 0;
};

}  // namespace ember
