/*
 * Runs the scene tree: objects are made, found, shown, given new parents, copied and destroyed
 * here. A change of visibility sets the flags of a whole tree first and only then hands the
 * touched components to `Scene::settle`, so callbacks meet a consistent tree. World placements are
 * computed on demand and cached; a move marks them stale from the moved object down. Destroying
 * only marks, hides and queues, and the memory goes later, in `Scene::removeDestroyed`.
 */
#include "engine/scene/Object.h"

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeCopier.h"

namespace ember {
namespace {

// Goes depth first, a parent before its children, which gives scene order. Skipping an object
// skips all below it, and destroyed trees are left out even with `Search::All`.
void findNamed(const std::vector<Object*>& objects, std::string_view name, Search search, Table<Ref<Object>>& found) {
    for (Object* object : objects) {
        if (object->isDestroyed() || (search == Search::Shown && !object->isShown())) continue;
        if (object->name == name) found.emplace_back(object);
        findNamed(object->children(), name, search, found);
    }
}

// A parent scaled to 0 on an axis cannot be divided out, so the value is kept: 6 under 2 gives 3,
// 6 under 0 stays 6.
double ratioOrKept(double value, double divisor) {
    return divisor == 0 ? value : value / divisor;
}

}  // namespace

// A new root stands apart from the scene until `Scene::admit` takes it in.
Object::Object(std::string name, Object* parent)
    : name(std::move(name)), parent_(parent), isTemplate_(!parent), isDestroyed_(parent && parent->isDestroyed_) {
    // `siblings` reads `parent_` and `isTemplate_`, which are set by now, so a root lands in the
    // scene's `apart_` list.
    siblings().push_back(this);
}

// Leaves its own entry in the sibling list alone; whoever deletes a tree must take it out first,
// as `Scene::eraseExpired` does.
Object::~Object() {
    components_.clear();
    for (Object* child : children_) delete child;
}

Ref<Object> Object::create(std::string name, Ref<Object> parent) {
    auto* object = new Object(std::move(name), parent.get());
    if (parent) object->layer_ = parent->layer_;
    object->enterScene();
    return object;
}

Ref<Object> Object::find(std::string_view name) {
    const auto found = findAll(name);
    return found.empty() ? nullptr : found.front();
}

Table<Ref<Object>> Object::findAll(std::string_view name, Search search) {
    Table<Ref<Object>> found;
    findNamed(roots(), name, search, found);
    return found;
}

const std::vector<Object*>& Object::roots() {
    return Scene::current().roots_;
}

std::string Object::path() const {
    return parent_ ? concat(parent_->path(), '/', name) : name;
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer >= Layers::count) failIndex(layer, Layers::count);
    layer_ = layer;
    // Watchers hear of a new layer through the same callback as of a move.
    for (Component* watcher : moveWatchers_) watcher->onMoved();
}

void Object::setActive(bool isActive) {
    if (std::exchange(isActive_, isActive) != isActive) refreshShown();
}

void Object::enterScene() {
    if (parent_) {
        announceParentChange();
        refreshShown();
    } else {
        Scene::current().admit({this});
    }
}

void Object::refreshShown() {
    std::vector<Component*> changed;
    markShown(parent_ ? parent_->isShown_ : !isTemplate_, changed);
    Scene::settle(changed);
}

void Object::markShown(bool isParentShown, std::vector<Component*>& changed) {
    const bool isShown = isParentShown && isActive_ && !isDestroyed_;
    // Children depend on their parent only through this flag, so an unchanged one ends the walk: a
    // switched-off child stays hidden when its parent is shown, and nothing below it is visited.
    if (std::exchange(isShown_, isShown) == isShown) return;
    for (const auto& component : components_) changed.push_back(component.get());
    for (Object* child : children_) child->markShown(isShown, changed);
}

void Object::destroy() {
    if (isDestroyed_) return;
    // Comes before `refreshShown`, because `markShown` hides what is destroyed. Children are
    // marked too, so a later `destroy` on one of them does nothing and it goes with this tree.
    markDestroyed();
    Scene::current().destroyedObjects_.emplace_back(this);
    refreshShown();
}

void Object::destroyAfter(double seconds) {
    // Even zero seconds does not act inside the call: the entry waits until
    // `Scene::removeDestroyed` compares its due time.
    Scene::current().laterDestroys_.push_back({Clock::time() + seconds, this});
}

void Object::markDestroyed() {
    isDestroyed_ = true;
    for (Object* child : children_) child->markDestroyed();
}

void Object::keepAcrossLevels() {
    if (parent_) return parent_->keepAcrossLevels();
    // `Scene::destroyRoots` reads this flag on roots only, hence the climb to the top.
    isKept_ = true;
}

Ref<Object> Object::copy(Ref<Object> parent) const {
    Object& made = TreeCopier::copy(*this, parent.get());
    made.enterScene();
    return made;
}

Ref<Object> Object::copyAt(const Vec3& position, const Quat& rotation) const {
    Object& made = TreeCopier::copy(*this, nullptr);
    // Placed before it enters the scene, so callbacks that run on entry already see the final
    // placement.
    made.setLocal({position, rotation, local_.scale});
    made.enterScene();
    return made;
}

Ref<Object> Object::copyHidden(Ref<Object> parent) const {
    Object& made = TreeCopier::copy(*this, parent.get());
    made.isActive_ = false;
    made.enterScene();
    return made;
}

// The one list that holds this object. The answer follows `parent_` and `isTemplate_`, so an
// object has to be taken out of its list before either changes.
std::vector<Object*>& Object::siblings() const {
    if (parent_) return parent_->children_;
    return isTemplate_ ? Scene::current().apart_ : Scene::current().roots_;
}

void Object::setParent(Ref<Object> parent, Keep keep) {
    if (isDestroyed_) return;
    if (parent && parent->isUnder(*this)) fail(concat(path(), " cannot be put under itself"));
    // A copy, taken while the old parent still counts; `world` would give another answer after the
    // switch.
    const Placement before = world();
    std::erase(siblings(), this);
    parent_ = parent.get();
    siblings().push_back(this);
    markMoved();
    if (keep == Keep::World) {
        const Vec3 outer = parent ? parent->scale() : Vec3::one;
        // Written without `markMoved`, which is fine only because `setPosition` follows and marks
        // the tree. World scale 6 under a parent of scale 2 becomes local scale 3.
        local_.scale = {ratioOrKept(before.scale.x, outer.x), ratioOrKept(before.scale.y, outer.y),
                        ratioOrKept(before.scale.z, outer.z)};
        setPosition(before.position);
        setRotation(before.rotation);
    }
    announceParentChange();
    // An object put into a destroyed tree shares its fate: it is hidden by the next line and
    // removed with that tree.
    if (parent && parent->isDestroyed_) markDestroyed();
    refreshShown();
}

void Object::announceParentChange() {
    // By index, since a callback may add components and so move the list's storage; the components
    // themselves stay where they are.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        guarded(component, "onParentChanged", [&] { component.onParentChanged(); });
    }
}

Ref<Object> Object::child(int index) const {
    if (index < 0 || index >= childCount()) failIndex(index, children_.size());
    return children_[index];
}

// Takes one name per call: "arm/hand" looks for "arm" here, then for "hand" below it. Only the
// first child of a name is followed, so a "hand" under a second "arm" is not found.
Ref<Object> Object::findChild(std::string_view path) const {
    const auto slash = path.find('/');
    const auto found = std::ranges::find(children_, path.substr(0, slash), &Object::name);
    if (found == children_.end()) return nullptr;
    return slash == std::string_view::npos ? Ref(*found) : (*found)->findChild(path.substr(slash + 1));
}

bool Object::isUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

int Object::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Object::setSiblingIndex(int index) {
    std::vector<Object*>& all = siblings();
    std::erase(all, this);
    // The object is already out, so the upper bound is the last place: among 4 siblings, index 9
    // is clamped to 3, and a negative one to 0.
    all.insert(all.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(all)), this);
    announceParentChange();
}

// A stale object has only stale children, so a tree that moves again before it is read is not walked again.
void Object::markMoved() {
    if (std::exchange(isWorldStale_, true)) return;
    for (Component* watcher : moveWatchers_) watcher->onMoved();
    for (Object* child : children_) child->markMoved();
}

// Asking the parent for its world placement refreshes every stale ancestor first. So a fresh
// object has only fresh ancestors, which is what lets `markMoved` stop at a stale one.
void Object::refreshWorld() const {
    world_ = local_;
    if (parent_) {
        const Placement& outer = parent_->world();
        world_ = {outer.toWorld(local_.position), outer.rotation * local_.rotation, outer.scale.scaled(local_.scale)};
    }
    isWorldStale_ = false;
}

void Object::setLocal(const Placement& placement) {
    local_ = placement;
    markMoved();
}

void Object::setLocalPosition(const Vec3& position) {
    local_.position = position;
    markMoved();
}

void Object::setLocalRotation(const Quat& rotation) {
    local_.rotation = rotation;
    markMoved();
}

void Object::setLocalScale(const Vec3& scale) {
    local_.scale = scale;
    markMoved();
}

void Object::setPosition(const Vec3& position) {
    setLocalPosition(parent_ ? parent_->world().toLocal(position) : position);
}

void Object::setRotation(const Quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

void Object::lookAt(const Vec3& point) {
    // A point at the object's own position gives no direction, so the rotation is kept.
    if (!nearlyEqual(point, position())) setRotation(Quat::lookAlong(point - position()));
}

// Does not wake the component: `add` fills its fields in between, and those must be set before it
// goes live.
Component& Object::attach(const ComponentClass& type) {
    Component& component = *components_.emplace_back(type.make());
    component.object_ = this;
    component.type_ = &type;
    if (type.watchesMoves) moveWatchers_.push_back(&component);
    return component;
}

void Object::wake(Component& component) {
    component.refreshLive();
}

}  // namespace ember
