#pragma once

#include <functional>
#include <memory>

#include "engine/motion/Ease.h"
#include "engine/motion/Spline.h"
#include "engine/scene/Component.h"

namespace ember {

/// What a tween does at the end of a round: jump back, play backwards, or go on from where it is.
enum class LoopType { Restart, Yoyo, Incremental };

struct TweenState;

/// A handle to a value that is changing over time:
/// `Tween::moveLocal(door, open, 0.5).ease(Ease::InCubic).onComplete([] { ... });`
///
/// A tween runs whether or not its handle is kept: once, on scaled time and with `Ease::OutQuad`, from the value it
/// finds when it first advances. It runs on a hidden target and dies with a destroyed one. Tweens apply in the order
/// made. Every operation on an empty or finished handle does nothing.
class Tween {
public:
    /// Sets the value for a share of the way, which some easings and incremental loops take beyond 0..1.
    using Apply = std::function<void(double)>;
    static constexpr int forever = -1;

    Tween() = default;

    static Tween move(Ref<Object> target, const Vec3& to, double seconds);
    static Tween moveLocal(Ref<Object> target, const Vec3& to, double seconds);
    static Tween moveLocalX(Ref<Object> target, double to, double seconds);
    static Tween moveLocalY(Ref<Object> target, double to, double seconds);
    /// Through the world.
    static Tween along(Ref<Object> target, Spline path, double seconds);
    /// To Euler angles, by the shortest way.
    static Tween rotate(Ref<Object> target, const Vec3& to, double seconds);
    static Tween rotateLocal(Ref<Object> target, const Vec3& to, double seconds);
    /// Through the whole difference between two sets of local Euler angles, however many turns that is.
    static Tween spinLocal(Ref<Object> target, const Vec3& from, const Vec3& to, double seconds);
    static Tween scale(Ref<Object> target, const Vec3& to, double seconds);

    /// Any value that can be added and scaled. `get` and `set` are called only while the target exists.
    template <class T, class Get, class Set>
    static Tween value(Ref<Object> target, Get get, Set set, T to, double seconds) {
        return custom(target, seconds, [=]() -> Apply {
            return [set, to, from = T(get())](double t) { set(t == 1 ? to : T(from + (to - from) * t)); };
        });
    }
    /// `begin` is called when the tween first advances.
    static Tween custom(Ref<Object> target, double seconds, std::function<Apply()> begin);

    /// An empty timeline. Its parts keep their own easing and delay, and play once on the timeline's time.
    static Tween sequence(Ref<Object> target = nullptr);
    /// After everything so far.
    Tween append(const Tween& part) const;
    /// Together with the part before.
    Tween join(const Tween& part) const;

    Tween ease(Ease ease) const;
    /// `count` rounds in all, or `forever`.
    Tween loops(int count, LoopType type = LoopType::Restart) const;
    Tween delay(double seconds) const;
    Tween unscaled(bool isUnscaled = true) const;
    /// Replaces the one set before. Not called for a tween that is killed.
    Tween onComplete(Action action) const;

    bool isPlaying() const;
    /// Stops it where it stands.
    void kill() const;
    static void killAll(Ref<Object> target);

    /// Called by `Engine` alone.
    static void advanceAll();

private:
    explicit Tween(const std::shared_ptr<TweenState>& state) : state_(state) {}
    template <class Change>
    Tween with(Change change) const;
    Tween insert(const Tween& part, bool isAfterAll) const;

    std::weak_ptr<TweenState> state_;
};

}  // namespace ember
