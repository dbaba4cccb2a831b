/*
 * Runs tweens from one list that owns their states, while handles hold weak references. Each step
 * adds clock time to a tween's elapsed time, turns that into a round and an eased share, and hands
 * the share to a function that sets the value. That function is made on the first step past the
 * delay, so begin reads the value as it is then. A timeline is a tween whose function seeks its
 * parts. Ending marks a state, and the list drops it when the step is over.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/PerGame.h"

namespace ember {

struct TweenState {
    struct Part {
        std::shared_ptr<TweenState> tween;
        double start;
    };

    Ref<Object> target;
    // Tells a tween made without a target, which is free to run, from one whose target has gone,
    // which must end.
    bool hasTarget = false;
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    Action onComplete;
    double seconds = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int rounds = 1;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    bool isOver = false;
    bool isPart = false;
    std::vector<Part> parts;

    bool isAlive() const { return !isOver && (!hasTarget || (target && !target->isDestroyed())); }

    void end() {
        isOver = true;
        for (const Part& part : parts) part.tween->end();
    }

    /// Sets the value for a time since it was made; true if that is its end.
    bool seek(double time) {
        // Sixty sixtieths must make a second.
        constexpr double rounding = 1e-9;
        if (time + rounding < delay) return false;
        if (!apply) apply = begin();

        // Counted in rounds: with 2 seconds a round and a delay of 1, time 3.5 gives 1.25, which
        // is round 1 at share 0.25, or 0.75 under Yoyo. Without a length, a finite number of
        // rounds is over at once.
        const double played = seconds > 0 ? std::max(time - delay, 0.0) / seconds : std::max(rounds, 1);
        const bool isAtEnd = rounds != Tween::forever && played + rounding >= rounds;
        // At the end the last round is held at share 1, since floor would begin another: 2 rounds
        // of Yoyo end on a backward round, at the start value.
        const double round = isAtEnd ? rounds - 1 : std::floor(played);
        const double share = isAtEnd ? 1 : played - round;
        const bool isBackwards = loopType == LoopType::Yoyo && std::fmod(round, 2) == 1;
        apply(eased(ease, isBackwards ? 1 - share : share) + (loopType == LoopType::Incremental ? round : 0));
        return isAtEnd;
    }

    void complete() {
        // Taken out before the call, so the action runs once although a timeline seeks a finished
        // part again on later steps.
        if (const Action action = std::exchange(onComplete, {})) action();
    }

    void advance() {
        elapsed += isUnscaled ? Clock::unscaledDeltaTime() : Clock::deltaTime();
        if (!seek(elapsed) || isOver) return;
        // Ended first, so that within the action neither the tween nor its parts count as playing.
        end();
        complete();
    }

    void seekParts(double time) {
        // After a jump back, what has not started yet returns to its start.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            TweenState& tween = *part->tween;
            // Goes from the last part to the first, so that where two parts drive one value, the
            // start of the earlier one wins. A part without apply has not begun and has nothing to
            // undo.
            if (tween.apply && tween.isAlive() && time < part->start + tween.delay) tween.apply(0);
        }
        for (const auto& [tween, start] : parts) {
            if (tween->isAlive() && tween->seek(time - start)) tween->complete();
        }
    }
};

namespace {

struct RunningTweens : std::vector<std::shared_ptr<TweenState>> {};

template <auto get, auto set>
Tween tweenVector(Ref<Object> target, const Vec3& to, double seconds) {
    return Tween::value(
        target, [target] { return (*target.*get)(); }, [target](const Vec3& value) { (*target.*set)(value); }, to,
        seconds);
}

template <double Vec3::* axis>
Tween tweenLocalAxis(Ref<Object> target, double to, double seconds) {
    const auto set = [target](double value) {
        // Read anew at each step, so that tweens of two axes can run on one object without undoing
        // each other.
        Vec3 position = target->localPosition();
        position.*axis = value;
        target->setLocalPosition(position);
    };
    return Tween::value(target, [target] { return target->localPosition().*axis; }, set, to, seconds);
}

template <auto get, auto set>
Tween tweenAngles(Ref<Object> target, const Vec3& to, double seconds) {
    return Tween::custom(target, seconds, [=]() -> Tween::Apply {
        const Vec3 from = (*target.*get)();
        // Into -180..180 for each axis: from 350 to 10 is -340, which becomes 20.
        const auto shortest = [](double turn) { return std::remainder(turn, 360.0); };
        const Vec3 way{shortest(to.x - from.x), shortest(to.y - from.y), shortest(to.z - from.z)};
        // The last step sets the angles asked for, 10 in that case and not 370.
        return [=](double t) { (*target.*set)(t == 1 ? to : from + way * t); };
    });
}

}  // namespace

Tween Tween::move(Ref<Object> target, const Vec3& to, double seconds) {
    return tweenVector<&Object::position, &Object::setPosition>(target, to, seconds);
}

Tween Tween::moveLocal(Ref<Object> target, const Vec3& to, double seconds) {
    return tweenVector<&Object::localPosition, &Object::setLocalPosition>(target, to, seconds);
}

Tween Tween::moveLocalX(Ref<Object> target, double to, double seconds) {
    return tweenLocalAxis<&Vec3::x>(target, to, seconds);
}

Tween Tween::moveLocalY(Ref<Object> target, double to, double seconds) {
    return tweenLocalAxis<&Vec3::y>(target, to, seconds);
}

Tween Tween::along(Ref<Object> target, Spline path, double seconds) {
    const Apply apply = [target, path = std::move(path)](double t) { target->setPosition(path.at(t)); };
    return custom(target, seconds, [apply] { return apply; });
}

Tween Tween::rotate(Ref<Object> target, const Vec3& to, double seconds) {
    return tweenAngles<&Object::euler, &Object::setEuler>(target, to, seconds);
}

Tween Tween::rotateLocal(Ref<Object> target, const Vec3& to, double seconds) {
    return tweenAngles<&Object::localEuler, &Object::setLocalEuler>(target, to, seconds);
}

// Starts from the given angles, not the object's own, and wraps nothing: 0 to 720 makes two full
// turns.
Tween Tween::spinLocal(Ref<Object> target, const Vec3& from, const Vec3& to, double seconds) {
    return value(
        target, [from] { return from; }, [target](const Vec3& angles) { target->setLocalEuler(angles); }, to, seconds);
}

Tween Tween::scale(Ref<Object> target, const Vec3& to, double seconds) {
    return tweenVector<&Object::localScale, &Object::setLocalScale>(target, to, seconds);
}

Tween Tween::custom(Ref<Object> target, double seconds, std::function<Apply()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->target = target;
    state->hasTarget = static_cast<bool>(target);
    state->seconds = seconds;
    state->begin = std::move(begin);
    perGame<RunningTweens>().push_back(state);
    return Tween(state);
}

Tween Tween::sequence(Ref<Object> target) {
    // Linear, because the share times the length must give back the time played. Apply is set
    // here, so the empty begin is not called.
    return custom(target, 0, {}).ease(Ease::Linear).with([](TweenState& timeline) {
        // The state owns this function, so the reference holds whenever it runs; a shared pointer
        // would be a cycle that keeps the state alive.
        timeline.apply = [&timeline](double t) { timeline.seekParts(t * timeline.seconds); };
    });
}

template <class Change>
Tween Tween::with(Change change) const {
    if (const auto state = state_.lock()) change(*state);
    return *this;
}

Tween Tween::append(const Tween& part) const {
    return insert(part, true);
}

Tween Tween::join(const Tween& part) const {
    return insert(part, false);
}

Tween Tween::insert(const Tween& part, bool isAfterAll) const {
    const auto tween = part.state_.lock();
    if (!tween) return *this;
    return with([&](TweenState& timeline) {
        // Append 1 second, then join 2 seconds with a delay of 0.5: both start at 0, the length
        // becomes 2.5, and the next append starts there.
        const double start = isAfterAll || timeline.parts.empty() ? timeline.seconds : timeline.parts.back().start;
        tween->isPart = true;
        tween->rounds = 1;
        timeline.parts.push_back({tween, start});
        // Reads the part's delay now, so changing it afterwards does not lengthen the timeline.
        timeline.seconds = std::max(timeline.seconds, start + tween->delay + tween->seconds);
    });
}

Tween Tween::ease(Ease ease) const {
    return with([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::loops(int count, LoopType type) const {
    return with([&](TweenState& tween) {
        tween.rounds = count < 0 ? forever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::delay(double seconds) const {
    return with([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::unscaled(bool isUnscaled) const {
    return with([&](TweenState& tween) { tween.isUnscaled = isUnscaled; });
}

Tween Tween::onComplete(Action action) const {
    return with([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::isPlaying() const {
    const auto state = state_.lock();
    return state && state->isAlive();
}

void Tween::kill() const {
    // Leaves the list alone, so a callback may kill tweens while the list is being walked.
    with([](TweenState& tween) { tween.end(); });
}

void Tween::killAll(Ref<Object> target) {
    if (!target) return;
    for (const auto& tween : perGame<RunningTweens>()) {
        if (tween->target == target) tween->end();
    }
}

void Tween::advanceAll() {
    auto& running = perGame<RunningTweens>();
    // Those that a callback makes now wait for the next step.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        // Parts are passed over here, because their timeline moves them. If guarded gives false,
        // the tween ends.
        const bool goesOn = tween.isAlive() && (tween.isPart || guarded("Tween", [&] { tween.advance(); }));
        if (!goesOn) tween.end();
    }
    std::erase_if(running, [](const auto& tween) { return tween->isOver; });
}

}  // namespace ember
