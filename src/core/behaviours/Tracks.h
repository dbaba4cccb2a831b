#pragma once

#include <optional>

#include "engine/motion/Tween.h"

namespace ember {

/// The place reached in a list of steps, each of which is followed by a wait. The first is due at once.
class Track {
public:
    /// Counts this frame down and gives the index of the step that is due, if one is.
    template <class Step, class Seconds>
    std::optional<int> takeDue(const Table<Step>& steps, Seconds Step::* wait) {
        if (!countDown()) return std::nullopt;
        isDone_ = !steps.has(next_);
        if (isDone_) return std::nullopt;
        wait_ = steps[next_].*wait;
        return next_++;
    }

    bool isUnderWay() const { return next_ > 0 && !isDone_; }
    /// Its last wait is over.
    bool isDone() const { return isDone_; }
    void rewind() { *this = {}; }

private:
    bool countDown();

    int next_ = 0;
    double wait_ = 0;
    bool isDone_ = false;
};

/// Moves an object leg by leg. Its gravity, if it has any, is off from the first leg to the last.
class MoveTrack : public Track {
public:
    struct Leg {
        Vec3 offset;
        double seconds;
        bool isLoopYoyo;
    };

    void start(Object& target, const Leg& leg, int index, int legCount);
    void stop() const { tween_.kill(); }

private:
    Tween tween_;
    /// A leg that swings to and fro leaves this as it is.
    Vec3 base_;
    bool isSwinging_ = false;
};

/// Turns an object at once, step by step.
class TurnTrack : public Track {
public:
    /// Without `angles`, back to those it had at step 0.
    void turn(Object& target, const std::optional<Vec3>& angles, int index);

private:
    Vec3 firstAngles_;
};

}  // namespace ember
