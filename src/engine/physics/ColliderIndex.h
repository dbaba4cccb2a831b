#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace ember {

/// Finds the shown colliders by place: one bounding-box tree for each layer.
class ColliderIndex {
public:
    using Pair = std::pair<Collider*, Collider*>;

    void add(Collider& collider);
    void remove(Collider& collider);
    void markStale(Collider& collider);
    /// Brings `volumeOf` up to date; the searches do so by themselves.
    void refresh();

    /// Those that may touch `volume` as it moves by `travel`, in the order shown. Valid until the next search.
    const std::vector<Collider*>& near(const Volume& volume, const Vec3& travel, LayerMask layers);
    /// Those whose layers meet and that may touch, the earlier shown first, in no particular order.
    const std::vector<Pair>& nearPairs();

    static const Volume& volumeOf(const Collider& collider) { return collider.indexedVolume_; }
    /// Counts up with each showing, so it orders colliders the same way in every run; 0 while hidden.
    static std::uint64_t serialOf(const Collider& collider) { return collider.serial_; }

private:
    struct Layer {
        btDbvt tree;
        int additions = 0;  // since the tree was last balanced
    };

    void place(Collider& collider);
    void unplace(Collider& collider);

    std::array<Layer, Layers::count> layers_;
    LayerMask usedLayers_;
    std::vector<Ref<Collider>> stale_;
    std::vector<Collider*> found_;
    std::vector<Pair> pairs_;
    btNodeStack stack_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace ember
