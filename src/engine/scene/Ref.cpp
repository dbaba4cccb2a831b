#include "engine/scene/Ref.h"

#include <deque>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

/// Slots are reused and never freed, so a handle can always look at its slot, even one left from an earlier game.
struct SlotStore {
    std::deque<Entity::Slot> all;
    std::vector<Entity::Slot*> unused;
};

SlotStore& slots() {
    static auto* store = new SlotStore;
    return *store;
}

}  // namespace

Entity::Entity() {
    SlotStore& store = slots();
    if (store.unused.empty()) store.unused.push_back(&store.all.emplace_back());
    slot_ = store.unused.back();
    store.unused.pop_back();
}

Entity::~Entity() {
    expireHandles();
    slots().unused.push_back(slot_);
}

void failEmptyRef(const std::type_info& pointerType) {
    fail(concat("used an empty reference to ", detail::plainName(pointerType)));
}

}  // namespace ember
