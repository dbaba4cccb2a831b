#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Console.h"
#include "engine/scene/Component.h"

namespace ember {

/// Logs and counts the failure of one of `component`'s callbacks.
void reportFailure(const Component& component, std::string_view callback, const std::exception& error);

/// Runs one callback of a component so that its failure ends only itself. False if it failed.
template <class Callback>
bool guarded(const Component& component, std::string_view name, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        reportFailure(component, name, error);
        return false;
    }
}

/// Owns every object and runs the components' steps. For the engine's own use.
class Scene {
public:
    static Scene& current();

    void runStarts();
    void runFrameSteps();
    void runAfterFrameSteps();
    void removeDestroyed();

    /// Removes every object that is not kept, at once.
    void closeLevel();
    /// Removes every object, at once.
    void clear();
    /// Moves trees that were built apart into the open level: all are created before any is enabled.
    void admit(const std::vector<Object*>& trees);
    /// Frees trees without telling anybody. Each list of siblings is walked once, however many leave it.
    void erase(const std::vector<Object*>& trees);

private:
    friend class Component;
    friend class Object;

    /// The live components that have one kind of step, in the order in which they were enabled.
    class StepList {
    public:
        explicit StepList(int Component::* slot) : slot_(slot) {}

        void add(Component& component);
        void remove(Component& component);
        void run(void (Component::*step)(), std::string_view name);

    private:
        void closeGaps();

        int Component::* slot_;
        std::vector<Component*> components_;
        bool hasGaps_ = false;
    };

    struct LaterDestroy {
        double due;
        Ref<Object> object;
    };

    /// Brings components into line with their objects, which have just been shown or hidden.
    static void settle(const std::vector<Component*>& components);
    static void expire(Object& tree);
    /// For trees whose handles have expired: none may lie in another.
    static void eraseExpired(const std::vector<Object*>& trees);
    static void announceRemoval(Component& component);
    void enlist(Component& component);
    void delist(Component& component);
    void destroyRoots(bool keptToo);
    void erase(Component& component);

    std::vector<Object*> roots_;  // owned
    std::vector<Object*> apart_;  // owned: templates, and trees that are being built
    std::vector<Ref<Component>> unstarted_;
    StepList firstFrameSteps_{&Component::frameSlot_};
    StepList frameSteps_{&Component::frameSlot_};
    StepList afterFrameSteps_{&Component::afterFrameSlot_};
    std::vector<Ref<Object>> destroyedObjects_;
    std::vector<Ref<Component>> removedComponents_;
    std::vector<LaterDestroy> laterDestroys_;
};

}  // namespace ember
