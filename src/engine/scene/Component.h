#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"

namespace ember {

class Collider;
struct Collision;

using Action = std::function<void()>;

/// One behaviour of an object. A class lists what scene data may set and call (FieldList.h) and is registered in
/// its source file (Registry.h). Each callback may show, hide or destroy anything; a failure ends only that callback.
class Component : public Entity {
public:
    /// A class that hides this with `true` has its frame step before all others.
    static constexpr bool stepsFirst = false;

    Object& object() const { return *object_; }
    const ComponentClass& type() const { return *type_; }

    /// The component's own switch.
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool isEnabled);
    /// Between `onEnable` and `onDisable`: its switch is on and its object shown.
    bool isLive() const { return isLive_; }
    /// Once `onCreate` has run.
    bool isCreated() const { return isCreated_; }
    /// Made by copying another, rather than loaded or added.
    bool isCopy() const { return isCopy_; }
    /// Takes it off its object: disabled now, removed at the end of the step.
    void remove();

    // Short for the same on `object()`.
    bool isShown() const { return object_->isShown(); }
    void show() { object_->show(); }
    void hide() { object_->hide(); }
    Vec3 position() const { return object_->position(); }
    template <class T>
    Ref<T> get() const {
        return object_->get<T>();
    }

    /// Runs the sequence up to its first wait. It ends when this object is hidden; on a hidden one nothing runs.
    Running run(Sequence sequence);
    /// The same for a coroutine lambda, whose captures are kept alive for it.
    Running run(std::function<Sequence()> makeSequence);
    void stopSequences();

    /// Once, when its object is first shown, whatever its own switch says.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first frame step.
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onAfterFrame() {}
    virtual void onDisable() {}
    /// Just before a component that was created is removed.
    virtual void onDestroy() {}

    // Contacts reach every component of a shown object, even one whose own switch is off.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}

    virtual void onApplicationPause(bool /*isPaused*/) {}
    virtual void onApplicationQuit() {}

    // For the engine's own components.

    /// Its fields, and those of everything loaded with it, have been read from scene data. To `fail` here rejects
    /// the file. A copy does not get this call.
    virtual void onLoaded() {}
    /// Its object has a new parent, or a new place among its siblings; shown or not.
    virtual void onParentChanged() {}
    /// Its world placement or layer has changed; not again until that placement has been read. Must only take a note.
    virtual void onMoved() {}

private:
    friend class Object;
    friend class Scene;
    friend class Sequencer;
    friend class TreeCopier;
    friend class TreeLoader;

    void create();
    void refreshLive();
    void start();

    Object* object_ = nullptr;
    const ComponentClass* type_ = nullptr;
    std::vector<std::shared_ptr<SequenceState>> sequences_;
    int frameSlot_ = -1;
    int afterFrameSlot_ = -1;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isCopy_ = false;
    bool isLive_ = false;
    bool isStarted_ = false;
    bool isRemoved_ = false;
};

/// Copies the object that carries `original` and gives the copy's `T`.
template <class T>
Ref<T> copyOf(const Ref<T>& original, Ref<Object> parent = nullptr) {
    return original->object().copy(parent)->template get<T>();
}
template <class T>
Ref<T> copyOf(const Ref<T>& original, const Vec3& position, const Quat& rotation = {}) {
    return original->object().copyAt(position, rotation)->template get<T>();
}

}  // namespace ember
