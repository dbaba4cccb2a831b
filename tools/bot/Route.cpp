/*
 * Plans jumps by a best-first search over imagined runs, each built beat by beat on a `Runner`
 * that either jumps or runs on. The winning run is kept as one flag per beat, and `takeBeat` uses
 * up one flag per call. While a jump lies ahead, the plan is replayed from the hero's real state
 * and searched again if it no longer holds; with no jump ahead, a search is made anyway. After a
 * failed search the old flags keep playing for a few beats before the next attempt.
 */
#include "bot/Route.h"

#include <algorithm>
#include <array>
#include <queue>
#include <set>

#include "battle/hero/Player.h"
#include "bot/Lookout.h"
#include "bot/Runner.h"
#include "engine/base/Clock.h"

namespace ember {
namespace {

constexpr double secondsAhead = 1.6;
constexpr double longestRoute = 7;  // seconds
// Bounds the distinct likenesses expanded; the list of tries can grow to about twice as many,
// since each expansion adds up to two.
constexpr int mostTries = 5000;
constexpr int beatsAfterFailure = 4;
/// A route that arrives this much later than planned still holds.
constexpr int spareBeats = 6;

// Costs, in seconds.
constexpr double jumpCost = 0.05, harmCost = 6, pitCost = 20;
/// Above 1, the search presses on and turns back only at an obstacle.
constexpr double eagerness = 1.5;

/// A runner some way into a route.
struct Try {
    Runner runner;
    double seconds = 0, cost = 0, harm = 0;
    bool isInHarm = false, isOver = false;
    // Index in the search's list of the try that this one continues, or -1 for the start.
    int before = -1;
    bool jumped = false;

    void takeBeat(bool isJumping, const Lookout& lookout, double goalZ);

private:
    void meet(const Lookout& lookout);
};

bool catchesRope(const Vec3& feet, const Lookout::RopeSpan& rope) {
    constexpr double lowestGrip = 0.3, highestGrip = 1.6;
    const auto& [from, to] = rope;
    // Expects `from` to be the end with the smaller z; a span stored the other way round is never
    // caught.
    if (feet.z < from.z || feet.z > to.z) return false;
    // Height of the rope over the feet. For a rope from z 10, y 4 to z 20, y 2 and feet at z 15, y
    // 2, the rope is at 3 and the gap is 1, within grip.
    const double above = lerp(from.y, to.y, (feet.z - from.z) / (to.z - from.z)) - feet.y;
    return above > lowestGrip && above < highestGrip;
}

void Try::takeBeat(bool isJumping, const Lookout& lookout, double goalZ) {
    jumped = isJumping;
    if (isJumping) runner.jump();
    cost += isJumping ? jumpCost : 0;
    for (int step = 0; step < Route::stepsPerBeat && !isOver; ++step) {
        runner.step();
        seconds += Clock::stepSeconds;
        meet(lookout);
    }
    // Passing the goal in the air is not enough: the try goes on until it stands, so a plan does
    // not count a leap as done before its landing is known.
    isOver |= runner.isOnGround && runner.feet.z >= goalZ;
}

void Try::meet(const Lookout& lookout) {
    // Harm is charged on entry alone: ten steps inside cost 6, and leaving and coming back costs 6
    // more.
    const bool wasInHarm = std::exchange(isInHarm, false);
    for (const Landmark& landmark : lookout.landmarks) {
        if (!landmark.touches(runner.feet, seconds)) continue;
        isInHarm |= landmark.kind == Landmark::Kind::Harm;
        isOver |= landmark.kind != Landmark::Kind::Harm;
        if (landmark.kind == Landmark::Kind::Pit) harm += pitCost;
    }
    if (isInHarm && !wasInHarm) harm += harmCost;
    for (const auto& rope : lookout.ropes) isOver |= catchesRope(runner.feet, rope);
}

/// Tries that agree in this lead to much the same.
std::array<int, 5> likenessOf(const Runner& runner) {
    constexpr double cell = 0.3, speedCell = 2.5;
    // Rounds down into cells: z 2.9 gives 9 and z 3.1 gives 10. Time is left out, so of two tries
    // in the same cells the one taken up first stands for both.
    return {toInt(std::floor(runner.feet.z / cell)), toInt(std::floor(runner.feet.y / cell)),
            toInt(std::floor(runner.velocity.y / speedCell)), runner.jumpsLeft,
            runner.isOffWall ? toInt(runner.facing) : 0};
}

}  // namespace

bool Route::takeBeat(const Player& hero, const Lookout& lookout) {
    if (beatsToWait_ > 0) {
        --beatsToWait_;
    } else if (!isJumpAhead() || !stillHolds(hero, lookout)) {
        search(hero, lookout);
    }
    if (jumps_.empty()) return false;
    const bool isJumping = jumps_.front();
    jumps_.pop_front();
    return isJumping;
}

bool Route::isJumpAhead() const {
    return std::ranges::count(jumps_, true) > 0;
}

bool Route::stillHolds(const Player& hero, const Lookout& lookout) const {
    Try replay{Runner(hero)};
    // Runs through the beats left and then up to `spareBeats` more without jumping, against the
    // goal and harm noted when the route was found.
    for (std::size_t beat = 0; beat < jumps_.size() + spareBeats && !replay.isOver; ++beat) {
        replay.takeBeat(beat < jumps_.size() && jumps_[beat], lookout, goalZ_);
    }
    return replay.isOver && replay.harm <= harm_;
}

void Route::search(const Player& hero, const Lookout& lookout) {
    const double goalZ = hero.position().z + secondsAhead * hero.curMoveSpeed;
    std::vector<Try> tries{{Runner(hero)}};
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::set<std::array<int, 5>> seen;

    for (open.emplace(0, 0); !open.empty() && std::ssize(seen) < mostTries;) {
        int index = open.top().second;
        open.pop();
        // A copy, because `emplace_back` below may move the list and leave a reference dangling.
        const Try best = tries[index];
        if (best.isOver) {
            *this = {};
            goalZ_ = goalZ;
            harm_ = best.harm;
            // Walks back from the end to the start, so pushing to the front puts the beats in
            // playing order. Index 0 is the start and holds no decision.
            for (; index > 0; index = tries[index].before) jumps_.push_front(tries[index].jumped);
            return;
        }
        if (best.seconds > longestRoute || !seen.insert(likenessOf(best.runner)).second) continue;

        for (const bool isJumping : {false, true}) {
            if (isJumping && !best.runner.canJump()) continue;
            Try& next = tries.emplace_back(best);
            next.before = index;
            next.takeBeat(isJumping, lookout, goalZ);
            const double toGo = next.isOver ? 0 : std::max(goalZ - next.runner.feet.z, 0.0) / hero.curMoveSpeed;
            open.emplace(next.seconds + next.cost + next.harm + eagerness * toGo, std::ssize(tries) - 1);
        }
    }
    // There is no way yet: a door may open or a lift arrive. The old route is the best guess until then.
    beatsToWait_ = beatsAfterFailure;
}

}  // namespace ember
