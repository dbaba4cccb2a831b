/*
 * Drives the components through their starts, frame steps and removal, and owns the lists of root
 * objects. Components enter the step lists by `enlist` and leave by `delist`; objects enter by
 * `admit` and leave by way of `removeDestroyed`. Callbacks may change all of these lists, so the
 * loops here work on lists taken out or copied beforehand, or go by index.
 */
#include "engine/scene/Scene.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace ember {

void reportFailure(const Component& component, std::string_view callback, const std::exception& error) {
    Console::reportFailure(concat(component.type().name, "::", callback, " on ", component.object().path()),
                           error.what());
}

// The component remembers its own index in the member that `slot_` names, so `remove` needs no
// search. It can stand in a frame list and the after-frame list at once, so those need different
// members.
void Scene::StepList::add(Component& component) {
    component.*slot_ = static_cast<int>(components_.size());
    components_.push_back(&component);
}

// Leaves a null instead of closing up, because `run` may be in the middle of the list. The
// component must be in the list, or its slot is no valid index.
void Scene::StepList::remove(Component& component) {
    components_[std::exchange(component.*slot_, -1)] = nullptr;
    hasGaps_ = true;
}

void Scene::StepList::run(void (Component::*step)(), std::string_view name) {
    if (std::exchange(hasGaps_, false)) closeGaps();
    // What is enabled meanwhile waits for the next step.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component* component = components_[i];
        if (component && component->isStarted_) guarded(*component, name, [&] { (component->*step)(); });
    }
}

void Scene::StepList::closeGaps() {
    std::erase(components_, nullptr);
    // Order is kept and slots are renumbered: in A, null, C the slot of C goes from 2 to 1.
    for (int slot = 0; Component * component : components_) component->*slot_ = slot++;
}

Scene& Scene::current() {
    return perGame<Scene>();
}

void Scene::runStarts() {
    // A start may enlist further components; they are started in the next round of the same call.
    while (!unstarted_.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            if (component) component->start();
        }
    }
}

void Scene::runFrameSteps() {
    firstFrameSteps_.run(&Component::onFrame, "onFrame");
    frameSteps_.run(&Component::onFrame, "onFrame");
}

void Scene::runAfterFrameSteps() {
    afterFrameSteps_.run(&Component::onAfterFrame, "onAfterFrame");
}

void Scene::removeDestroyed() {
    // Taken out first, as `destroy` can run callbacks that add entries. What was asked for at time
    // 10 with 2 seconds is due at 12 and is erased in this same call; earlier entries go back.
    for (const LaterDestroy& later : std::exchange(laterDestroys_, {})) {
        if (!later.object) continue;
        if (Clock::time() >= later.due) {
            later.object->destroy();
        } else {
            laterDestroys_.push_back(later);
        }
    }

    // Repeats because an `onDestroy` may destroy more.
    while (!destroyedObjects_.empty() || !removedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(removedComponents_, {})) {
            if (component) erase(*component);
        }
        // All hear of their end while all the others can still be reached.
        const auto objects = std::exchange(destroyedObjects_, {});
        for (const Ref<Object>& object : objects) {
            if (!object) continue;
            for (const auto& component : object->getAllInChildren<Component>(Search::All)) announceRemoval(*component);
        }
        std::vector<Object*> trees;
        for (const Ref<Object>& object : objects) {
            // One that lies in a tree erased before it has gone with that tree.
            if (!object) continue;
            trees.push_back(object.get());
            // Done at once rather than after the loop, so that a child listed later in `objects`
            // already reads as empty and is not deleted twice.
            expire(*trees.back());
        }
        eraseExpired(trees);
    }
}

void Scene::closeLevel() {
    destroyRoots(false);
}

void Scene::clear() {
    while (!roots_.empty()) destroyRoots(true);
    // A copy, since `eraseExpired` takes entries out of `apart_` while it still reads the list it
    // was given. These trees get no `onDestroy`.
    erase(std::vector(apart_));
}

void Scene::destroyRoots(bool keptToo) {
    // A copy, because callbacks run by `destroy` may add or move roots.
    for (Object* root : std::vector(roots_)) {
        if (keptToo || !root->isKept_) root->destroy();
    }
    removeDestroyed();
}

void Scene::admit(const std::vector<Object*>& trees) {
    const std::unordered_set<const Object*> admitted(trees.begin(), trees.end());
    std::erase_if(apart_, [&](const Object* tree) { return admitted.contains(tree); });
    std::vector<Component*> components;
    for (Object* tree : trees) {
        roots_.push_back(tree);
        tree->isTemplate_ = false;
        tree->markShown(true, components);
    }
    // Only after all trees are in `roots_` and marked, so a callback in the first tree can find
    // objects of the last.
    settle(components);
}

// Two passes: every shown component gets its `create` before any is refreshed, so one that goes
// live can count on the others. Visibility is read anew for each, as an earlier callback may have
// changed it.
void Scene::settle(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (component->isShown()) {
            component->create();
        } else {
            component->stopSequences();
        }
    }
    for (Component* component : components) component->refreshLive();
}

void Scene::enlist(Component& component) {
    const ComponentClass& type = component.type();
    if (!component.isStarted_) unstarted_.emplace_back(component);
    if (type.hasFrameStep) (type.stepsFirst ? firstFrameSteps_ : frameSteps_).add(component);
    if (type.hasAfterFrameStep) afterFrameSteps_.add(component);
}

void Scene::delist(Component& component) {
    const ComponentClass& type = component.type();
    // Has to pick the same list as `enlist`, or the slot would index the wrong one.
    if (type.hasFrameStep) (type.stepsFirst ? firstFrameSteps_ : frameSteps_).remove(component);
    if (type.hasAfterFrameStep) afterFrameSteps_.remove(component);
}

void Scene::announceRemoval(Component& component) {
    // The flag is cleared before the call, so `onDestroy` runs at most once, and only for a
    // component that was created.
    if (std::exchange(component.isCreated_, false)) guarded(component, "onDestroy", [&] { component.onDestroy(); });
}

void Scene::erase(Component& component) {
    announceRemoval(component);
    component.expireHandles();
    Object& object = component.object();
    std::erase(object.moveWatchers_, &component);
    const auto entry = std::ranges::find(object.components_, &component, &std::unique_ptr<Component>::get);
    // Moved out first, so that the component is destroyed at the end of this function, when the
    // object no longer lists it.
    const auto lastOwner = std::move(*entry);
    object.components_.erase(entry);
}

void Scene::erase(const std::vector<Object*>& trees) {
    for (Object* tree : trees) expire(*tree);
    eraseExpired(trees);
}

void Scene::eraseExpired(const std::vector<Object*>& trees) {
    // Grouped by list, so each sibling list is swept once however many of its objects leave.
    std::unordered_map<std::vector<Object*>*, std::unordered_set<const Object*>> leavingBySiblings;
    for (Object* tree : trees) leavingBySiblings[&tree->siblings()].insert(tree);
    for (auto& [siblings, leaving] : leavingBySiblings) {
        std::erase_if(*siblings, [&](const Object* sibling) { return leaving.contains(sibling); });
    }
    // Only once none is anybody's child any longer, or a parent would take a child with it twice.
    for (Object* tree : trees) delete tree;
}

// Empties the handles of the whole tree before any memory goes. Doing it twice does no harm, as
// the generation only moves further on.
void Scene::expire(Object& tree) {
    tree.expireHandles();
    for (const auto& component : tree.components_) component->expireHandles();
    for (Object* child : tree.children_) expire(*child);
}

}  // namespace ember
