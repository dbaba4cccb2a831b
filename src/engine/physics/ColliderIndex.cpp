/*
 * Keeps shown colliders in one bounding-box tree per layer and answers searches from them. Adding
 * or changing a collider puts it on a stale list, and the next refresh measures it and places it
 * in its layer's tree. Searches refresh first, then collect what the boxes meet, so their results
 * are candidates that still need an exact test.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>
#include <bit>

#include "engine/physics/BulletMath.h"

namespace ember {
namespace {

/// A collider that moves is given this much room, so that its tree need not change at every step.
constexpr double slack = 0.5;
constexpr int fewAdditions = 16;
/// Bullet balances groups of up to this many leaves by a method that takes cubic time.
constexpr int smallGroup = 4;

// Covers the whole way: a reach of 1 and a travel of 4 along x give a centre 2 further on and a
// half size of 3, from -1 to 5.
btDbvtVolume boundsOf(const Volume& volume, const Vec3& travel = {}) {
    return btDbvtVolume::FromCE(toBullet(volume.center + travel / 2), toBullet(volume.reach() + absolute(travel) / 2));
}

Collider* colliderAt(const btDbvtNode* leaf) {
    return static_cast<Collider*>(leaf->data);
}

template <class Visit>
void forEachLayer(LayerMask layers, Visit visit) {
    // Clearing the lowest set bit each time visits just the layers in the mask: 1010 in binary
    // gives 1, then 3.
    for (auto bits = layers.bits; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

struct LeafCollector : btDbvt::ICollide {
    explicit LeafCollector(std::vector<Collider*>& found) : found(found) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(colliderAt(leaf)); }

    std::vector<Collider*>& found;
};

struct PairCollector : btDbvt::ICollide {
    explicit PairCollector(std::vector<ColliderIndex::Pair>& pairs) : pairs(pairs) {}
    using ICollide::Process;
    void Process(const btDbvtNode* one, const btDbvtNode* other) override {
        auto& [first, second] = pairs.emplace_back(colliderAt(one), colliderAt(other));
        if (ColliderIndex::serialOf(*first) > ColliderIndex::serialOf(*second)) std::swap(first, second);
    }

    std::vector<ColliderIndex::Pair>& pairs;
};

}  // namespace

void ColliderIndex::add(Collider& collider) {
    collider.serial_ = ++lastSerial_;
    markStale(collider);
}

void ColliderIndex::remove(Collider& collider) {
    unplace(collider);
    // A stale entry may stay behind, and refresh passes over it while the serial is 0. If the
    // collider is shown again before that, the same entry serves.
    collider.serial_ = 0;
}

void ColliderIndex::markStale(Collider& collider) {
    if (!std::exchange(collider.isStale_, true)) stale_.emplace_back(collider);
}

void ColliderIndex::refresh() {
    for (const Ref<Collider>& collider : stale_) {
        if (!collider) continue;
        collider->isStale_ = false;
        if (collider->serial_ != 0) place(*collider);
    }
    stale_.clear();
}

void ColliderIndex::place(Collider& collider) {
    // Must come before the indexed layer is overwritten, as that names the tree that holds the
    // leaf.
    if (collider.indexedLayer_ != collider.layer()) unplace(collider);
    collider.indexedLayer_ = collider.layer();
    collider.indexedVolume_ = collider.volume().simplified();

    Layer& layer = layers_[collider.layer()];
    btDbvtVolume bounds = boundsOf(collider.indexedVolume_);
    if (collider.leaf_) {
        // Bullet leaves the tree as it is while the leaf's roomier box still holds the new bounds.
        layer.tree.update(collider.leaf_, bounds, slack);
        return;
    }
    collider.leaf_ = layer.tree.insert(bounds, &collider);
    // Counted from an empty tree with no removals, the 22nd addition is the first to balance it,
    // as 22 > 16 + 5.
    usedLayers_ = usedLayers_ | LayerMask::of(collider.layer());
    // A level adds its colliders in order along its length, which would grow the tree into a list.
    if (++layer.additions > fewAdditions + layer.tree.m_leaves / 4) {
        layer.tree.optimizeTopDown(smallGroup);
        layer.additions = 0;
    }
}

void ColliderIndex::unplace(Collider& collider) {
    if (collider.leaf_) layers_[collider.indexedLayer_].tree.remove(std::exchange(collider.leaf_, nullptr));
}

const std::vector<Collider*>& ColliderIndex::near(const Volume& volume, const Vec3& travel, LayerMask layers) {
    refresh();
    found_.clear();
    LeafCollector collector(found_);
    const btDbvtVolume bounds = boundsOf(volume, travel);
    forEachLayer({layers.bits & usedLayers_.bits}, [&](int layer) {
        const btDbvt& tree = layers_[layer].tree;
        tree.collideTVNoStackAlloc(tree.m_root, bounds, stack_, collector);
    });
    // The order in which a tree gives its leaves depends on its shape, so they are sorted by
    // serial.
    std::ranges::sort(found_, {}, &Collider::serial_);
    return found_;
}

const std::vector<ColliderIndex::Pair>& ColliderIndex::nearPairs() {
    refresh();
    pairs_.clear();
    PairCollector collector(pairs_);
    forEachLayer(usedLayers_, [&](int layer) {
        btDbvt& tree = layers_[layer].tree;
        forEachLayer({Layers::meeting(layer).bits & usedLayers_.bits}, [&](int other) {
            // Takes two layers once, not once from either side; a layer that meets itself is
            // searched against its own tree.
            if (other >= layer) tree.collideTTpersistentStack(tree.m_root, layers_[other].tree.m_root, collector);
        });
    });
    return pairs_;
}

}  // namespace ember
