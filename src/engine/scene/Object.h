#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Table.h"
#include "engine/scene/Ref.h"

namespace ember {

class Component;
struct ComponentClass;
const ComponentClass& componentClass(const std::type_info& type);

/// What stays the same when an object changes its parent.
enum class Keep { World, Local };
/// Whether a search looks at hidden objects too.
enum class Search { Shown, All };

/// A node of the scene: a name, a placement, children, and the components that give it behaviour.
class Object final : public Entity {
public:
    /// An empty, shown object in the open level, or under `parent`.
    static Ref<Object> create(std::string name, Ref<Object> parent = nullptr);
    /// The first shown object of that name, in scene order.
    static Ref<Object> find(std::string_view name);
    static Table<Ref<Object>> findAll(std::string_view name, Search search = Search::Shown);
    /// The first `T` in the scene, in scene order.
    template <class T>
    static Ref<T> findComponent(Search search = Search::Shown) {
        for (Object* root : roots()) {
            if (auto found = root->getInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    static const std::vector<Object*>& roots();

    ~Object() override;

    std::string name;
    std::string tag;
    /// Names from the root down, joined by "/".
    std::string path() const;
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Showing and hiding act inside the call.

    /// The object's own switch.
    bool isActive() const { return isActive_; }
    /// Its own switch and all its parents' are on. A template is never shown.
    bool isShown() const { return isShown_; }
    void setActive(bool isActive);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    /// Hides the tree for good now; it is removed, and its handles become empty, at the end of the step.
    void destroy();
    /// The same after `seconds` of scaled time, whether it is shown or not.
    void destroyAfter(double seconds);
    bool isDestroyed() const { return isDestroyed_; }
    /// Lets the whole tree that this object is in outlive level loads.
    void keepAcrossLevels();

    // Copies have the original's name, switch and listed fields; references into the tree point into the copy.

    /// At the original's local placement, in the open level or under `parent`.
    Ref<Object> copy(Ref<Object> parent = nullptr) const;
    Ref<Object> copyAt(const Vec3& position, const Quat& rotation = {}) const;
    /// With its switch off, so that making it creates and enables nothing.
    Ref<Object> copyHidden(Ref<Object> parent = nullptr) const;

    // The tree.

    Ref<Object> parent() const { return parent_; }
    /// Makes it the last child of `parent`, or a root.
    void setParent(Ref<Object> parent, Keep keep = Keep::World);
    /// For reading: do not change the tree while walking this list.
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Ref<Object> child(int index) const;
    /// By names joined with "/", hidden children too; empty when there is none.
    Ref<Object> findChild(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool isUnder(const Object& ancestor) const;
    int siblingIndex() const;
    /// Clamped to the siblings there are.
    void setSiblingIndex(int index);

    // Placement. Without "local" it is in world space.

    const Placement& local() const { return local_; }
    const Placement& world() const {
        if (isWorldStale_) refreshWorld();
        return world_;
    }
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localEuler() const { return local_.rotation.euler(); }
    Vec3 localScale() const { return local_.scale; }
    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 euler() const { return rotation().euler(); }
    Vec3 scale() const { return world().scale; }
    Vec3 forward() const { return rotation() * Vec3::forward; }
    Vec3 up() const { return rotation() * Vec3::up; }
    Vec3 right() const { return rotation() * Vec3::right; }

    void setLocal(const Placement& placement);
    void setLocalPosition(const Vec3& position);
    void setLocalRotation(const Quat& rotation);
    void setLocalEuler(const Vec3& angles) { setLocalRotation(Quat::fromEuler(angles)); }
    void setLocalScale(const Vec3& scale);
    void setPosition(const Vec3& position);
    void setRotation(const Quat& rotation);
    void setEuler(const Vec3& angles) { setRotation(Quat::fromEuler(angles)); }
    void moveBy(const Vec3& offset) { setPosition(position() + offset); }
    /// About its own axes.
    void turnBy(const Vec3& angles) { setLocalRotation(local_.rotation * Quat::fromEuler(angles)); }
    void lookAt(const Vec3& point);

    // Components. `T` may be a base class.

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this object or the nearest parent.
    template <class T>
    Ref<T> getInParents() const {
        for (const Object* at = this; at; at = at->parent_) {
            if (auto found = at->get<T>()) return found;
        }
        return nullptr;
    }
    /// On this object or the first below it.
    template <class T>
    Ref<T> getInChildren(Search search = Search::Shown) const {
        if (search == Search::Shown && !isActive_) return nullptr;
        if (auto found = get<T>()) return found;
        for (const Object* child : children_) {
            if (auto found = child->getInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    /// On this object and below it, in scene order.
    template <class T>
    Table<Ref<T>> getAllInChildren(Search search = Search::Shown) const {
        Table<Ref<T>> found;
        collect(search, found);
        return found;
    }

    /// Adds a component of a registered class. `setUp` fills its fields before it is created.
    template <class T, class SetUp = void (*)(T&)>
    Ref<T> add(SetUp setUp = [](T&) {}) {
        T& component = static_cast<T&>(attach(componentClass(typeid(T))));
        setUp(component);
        wake(component);
        return component;
    }

private:
    friend class Component;
    friend class Scene;
    friend class TreeCopier;
    friend class TreeLoader;

    Object(std::string name, Object* parent);

    template <class T>
    void collect(Search search, Table<Ref<T>>& found) const {
        if (search == Search::Shown && !isActive_) return;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const Object* child : children_) child->collect(search, found);
    }

    std::vector<Object*>& siblings() const;
    Component& attach(const ComponentClass& type);
    void wake(Component& component);
    void enterScene();
    void announceParentChange();
    void refreshShown();
    void markShown(bool isParentShown, std::vector<Component*>& changed);
    void markDestroyed();
    void markMoved();
    void refreshWorld() const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;  // owned
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> moveWatchers_;
    Placement local_;
    mutable Placement world_;
    mutable bool isWorldStale_ = true;
    int layer_ = 0;
    bool isActive_ = true;
    bool isShown_ = false;
    bool isTemplate_ = false;
    bool isKept_ = false;
    bool isDestroyed_ = false;
};

}  // namespace ember
