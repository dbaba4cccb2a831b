#include "engine/scene/Scene.h"

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"

namespace ember {

void reportFailure(const Component& component, std::string_view callback, const std::exception& error) {
    Console::reportFailure(concat(component.type().name, "::", callback, " on ", component.object().path()),
                           error.what());
}

void Scene::StepList::add(Component& component) {
    component.*slot_ = static_cast<int>(components_.size());
    components_.push_back(&component);
}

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
    for (int slot = 0; Component * component : components_) component->*slot_ = slot++;
}

Scene& Scene::current() {
    return perGame<Scene>();
}

void Scene::runStarts() {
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
    for (const LaterDestroy& later : std::exchange(laterDestroys_, {})) {
        if (!later.object) continue;
        if (Clock::time() >= later.due) {
            later.object->destroy();
        } else {
            laterDestroys_.push_back(later);
        }
    }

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
        for (const Ref<Object>& object : objects) {
            if (object) erase(*object);
        }
    }
}

void Scene::closeLevel() {
    destroyRoots(false);
}

void Scene::clear() {
    while (!roots_.empty()) destroyRoots(true);
    while (!apart_.empty()) erase(*apart_.back());
}

void Scene::destroyRoots(bool keptToo) {
    for (Object* root : std::vector(roots_)) {
        if (keptToo || !root->isKept_) root->destroy();
    }
    removeDestroyed();
}

void Scene::admit(const std::vector<Object*>& trees) {
    std::vector<Component*> components;
    for (Object* tree : trees) {
        std::erase(apart_, tree);
        roots_.push_back(tree);
        tree->isTemplate_ = false;
        tree->markShown(true, components);
    }
    settle(components);
}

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
    if (type.hasFrameStep) (type.stepsFirst ? firstFrameSteps_ : frameSteps_).remove(component);
    if (type.hasAfterFrameStep) afterFrameSteps_.remove(component);
}

void Scene::announceRemoval(Component& component) {
    if (std::exchange(component.isCreated_, false)) guarded(component, "onDestroy", [&] { component.onDestroy(); });
}

void Scene::erase(Component& component) {
    announceRemoval(component);
    component.expireHandles();
    Object& object = component.object();
    std::erase(object.moveWatchers_, &component);
    const auto entry = std::ranges::find(object.components_, &component, &std::unique_ptr<Component>::get);
    const auto lastOwner = std::move(*entry);
    object.components_.erase(entry);
}

void Scene::erase(Object& tree) {
    expire(tree);
    std::erase(tree.siblings(), &tree);
    delete &tree;
}

void Scene::expire(Object& tree) {
    tree.expireHandles();
    for (const auto& component : tree.components_) component->expireHandles();
    for (Object* child : tree.children_) expire(*child);
}

}  // namespace ember
