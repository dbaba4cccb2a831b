/*
 * Turns touches and overlaps into callbacks for the objects concerned. Touches noted while bodies
 * move wait in a list until the report, which first finds the present overlaps, then tells new
 * collisions, then enters and stays, and last ends the overlaps no longer found. Pairs are known
 * by their serials, so a collider hidden or shown again by a callback no longer matches its old
 * key. Exits pass through one queue, which keeps them from being told in the middle of another
 * callback round.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/base/PerGame.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace ember {
namespace {

template <class Argument, class Given>
void tell(const Ref<Object>& listener, void (Component::*callback)(Argument), Given&& argument) {
    // A callback may add components.
    for (std::size_t i = 0; listener && !listener->isDestroyed() && i < listener->components().size(); ++i) {
        Component& component = *listener->components()[i];
        if (!component.type().hasContactCallbacks) continue;
        guarded(component, "contact", [&] { (component.*callback)(argument); });
    }
}

// Serials 7 and 3 give {3, 7} whichever side comes first.
std::pair<std::uint64_t, std::uint64_t> keyOf(const Collider& first, const Collider& second) {
    const auto one = ColliderIndex::serialOf(first), other = ColliderIndex::serialOf(second);
    return {std::min(one, other), std::max(one, other)};
}

bool isListening(const Ref<Object>& listener) {
    return listener && listener->isShown();
}

}  // namespace

Contacts::Listeners Contacts::listenersOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.body();
    // A body on another object hears of the contact as well; one on the collider's own object must
    // not hear it twice.
    const bool hasOuterBody = body && &body->object() != &collider.object();
    return {collider.object(), hasOuterBody ? &body->object() : nullptr};
}

void Contacts::noteTouch(Collider& mover, Collider& obstacle, const Vec3& normal) {
    touches_.push_back({keyOf(mover, obstacle), mover, obstacle, normal});
}

void Contacts::report() {
    const std::map<Key, Overlap> found = findOverlaps();
    reportCollisions();
    for (const auto& [key, overlap] : found) reportOverlap(key, overlap);
    endOverlapsIf([&](const Key& key) { return !found.contains(key); });
}

void Contacts::reportCollisions() {
    // Brings repeated touches of a pair together, so one look back drops them, and leaves the keys
    // in the order that the next report's binary search needs.
    std::ranges::sort(touches_, {}, &Touch::key);
    const std::vector<Key> before = std::exchange(lastTouches_, {});
    for (const auto& [key, mover, obstacle, normal] : touches_) {
        if (!lastTouches_.empty() && lastTouches_.back() == key) continue;
        lastTouches_.push_back(key);
        // The key is already recorded, so a lasting touch is told once, and told anew after a
        // report without it.
        if (std::ranges::binary_search(before, key) || !mover || !obstacle || keyOf(*mover, *obstacle) != key) continue;

        const auto tellSide = [](const Collider& side, const Collision& collision) {
            for (const auto& listener : listenersOf(side)) {
                if (isListening(listener)) tell(listener, &Component::onCollisionEnter, collision);
            }
        };
        tellSide(*mover, {*obstacle, normal});
        tellSide(*obstacle, {*mover, -normal});
    }
    touches_.clear();
}

std::map<Contacts::Key, Contacts::Overlap> Contacts::findOverlaps() const {
    std::map<Key, Overlap> found;
    for (const auto [first, second] : perGame<ColliderIndex>().nearPairs()) {
        if (!first->isTrigger && !second->isTrigger) continue;
        if (first->body() && first->body() == second->body()) continue;
        // A width of exactly 0 counts as an overlap.
        if (gapBetween(ColliderIndex::volumeOf(*first), ColliderIndex::volumeOf(*second)).width > 0) continue;
        found[keyOf(*first, *second)].colliders = {first, second};
    }
    return found;
}

void Contacts::reportOverlap(const Key& key, const Overlap& found) {
    const auto& colliders = found.colliders;
    // An earlier callback may have hidden either side.
    const auto isStillThere = [&] { return keyOf(*colliders[0], *colliders[1]) == key; };
    if (!isStillThere()) return;

    // Holds back exits that the callbacks below cause, until enter and stay have been told.
    isTelling_ = true;
    if (!overlaps_.contains(key)) {
        Overlap overlap = found;
        for (const int side : {0, 1}) {
            overlap.told[side] = listenersOf(*colliders[side]);
            for (auto& listener : overlap.told[side]) {
                // Dropped from the record too, so that it gets no exit for an enter it was not
                // told.
                if (!isListening(listener)) listener = nullptr;
                tell(listener, &Component::onTriggerEnter, *colliders[1 - side]);
            }
        }
        if (isStillThere()) {
            overlaps_.emplace(key, overlap);
        } else {
            // Hidden during its own enter, the pair was not yet in the map for endOverlapsOf to
            // find, so its exit is queued here.
            ended_.push_back(overlap);
        }
    }
    for (const int side : {0, 1}) {
        for (const auto& listener : listenersOf(*colliders[side])) {
            if (isStillThere()) tell(listener, &Component::onTriggerStay, *colliders[1 - side]);
        }
    }
    isTelling_ = false;
    reportExits();
}

void Contacts::endOverlapsOf(std::uint64_t serial) {
    endOverlapsIf([&](const Key& key) { return key.first == serial || key.second == serial; });
}

template <class Test>
void Contacts::endOverlapsIf(Test hasEnded) {
    for (auto at = overlaps_.begin(); at != overlaps_.end();) {
        if (hasEnded(at->first)) {
            // Queued and not told at once, because a callback could change the map during this
            // walk.
            ended_.push_back(at->second);
            at = overlaps_.erase(at);
        } else {
            ++at;
        }
    }
    reportExits();
}

void Contacts::reportExits() {
    // If telling is under way, the outer call works through the queue, including what was just
    // added.
    if (std::exchange(isTelling_, true)) return;
    // An exit may hide more, which lengthens the list.
    for (std::size_t i = 0; i < ended_.size(); ++i) {
        // A copy, because the queue may reallocate while the callbacks run.
        const Overlap overlap = ended_[i];
        for (const int side : {0, 1}) {
            const Ref<Collider>& other = overlap.colliders[1 - side];
            if (!other) continue;
            // Goes to those who were told of the enter, even if the collider has since moved to
            // another parent or the listener is hidden.
            for (const auto& listener : overlap.told[side]) tell(listener, &Component::onTriggerExit, *other);
        }
    }
    ended_.clear();
    isTelling_ = false;
}

}  // namespace ember
