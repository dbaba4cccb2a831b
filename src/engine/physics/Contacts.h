#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace ember {

/// Tells components what their colliders touch. Whoever is told of an entry is told of the exit, once.
class Contacts {
public:
    /// `mover` was stopped by `obstacle`; `normal` points away from the obstacle.
    void noteTouch(Collider& mover, Collider& obstacle, const Vec3& normal);
    /// New collisions, then the triggers' entries and stays, then their exits, so that stepping from one floor to the
    /// next never reads as leaving the ground. Each kind comes in the order in which the colliders were shown.
    void report();
    /// Ends the overlaps of a collider that has been hidden.
    void endOverlapsOf(std::uint64_t serial);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Touch {
        Key key;
        Ref<Collider> mover, obstacle;
        Vec3 normal;
    };
    /// The objects that hear of a collider's contacts: its own and its body's.
    using Listeners = std::array<Ref<Object>, 2>;
    struct Overlap {
        std::array<Ref<Collider>, 2> colliders;
        std::array<Listeners, 2> told;
    };

    static Listeners listenersOf(const Collider& collider);
    void reportCollisions();
    std::map<Key, Overlap> findOverlaps() const;
    void reportOverlap(const Key& key, const Overlap& found);
    template <class Test>
    void endOverlapsIf(Test hasEnded);
    void reportExits();

    std::vector<Touch> touches_;
    std::vector<Key> lastTouches_;
    std::map<Key, Overlap> overlaps_;
    /// Exits wait here while an entry is being told, so that nobody hears them in the wrong order.
    std::vector<Overlap> ended_;
    bool isTelling_ = false;
};

}  // namespace ember
