/*
 * Turns scene data into object trees in two phases: the first creates objects and components, and
 * `loadFields` then fills the components, so that a field may refer to an object that comes later
 * in the data. Objects are numbered depth first in `nodes_`, and the lookups by name and by class
 * search ranges of these numbers. `current_` is the node whose data is being read; relative
 * references start from it and error messages name it.
 */
#include "engine/scene/TreeLoader.h"

#include <span>

#include "engine/base/Strings.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/TreeCopier.h"

namespace ember {
namespace {

constexpr int deepestTree = 64;

template <class T>
T loaded(const FieldSource& source) {
    T value{};
    loadValue(value, source);
    return value;
}

/// Runs `work`, and puts the place in front of its failure.
template <class Work>
decltype(auto) blaming(const FieldSource& source, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        source.reject(error.what());
    }
}

// Follows a dotted path one key at a time. For `speed.max`, `speed` is set to its own present
// value to get a reference to it, and `max` is then set inside, so that the other members of
// `speed` stay.
void setAtPath(Json& json, std::string_view path, const Json& value) {
    const auto dot = path.find('.');
    const std::string_view key = path.substr(0, dot);
    if (dot == std::string_view::npos) {
        json.set(key, value);
    } else {
        setAtPath(json.set(key, json[key]), path.substr(dot + 1), value);
    }
}

}  // namespace

TreeLoader::~TreeLoader() {
    Scene::current().erase(trees_);
}

Object& TreeLoader::addTree(const Json& json, std::string_view file, std::string_view defaultName) {
    // Interned because the nodes keep only a view of the file's name.
    const int node = addObject(json, intern(file), wholeLevel, defaultName);
    return *nodes_[node].object;
}

void TreeLoader::addLevel(const Json& json, std::string_view file) {
    if (!json.isArray()) fail(concat(file, ": a level is a list of objects"));
    for (const Json& tree : json.items()) {
        // A null entry makes no object, as under `children` and `components`.
        if (!tree.isNull()) addTree(tree, file);
    }
}

int TreeLoader::addObject(const Json& json, std::string_view file, int parent, std::string_view defaultName) {
    Object* parentObject = parent == wholeLevel ? nullptr : nodes_[parent].object;
    const auto rejectHere = [&](std::string_view problem) {
        fail(concat(file, ": ", parentObject ? parentObject->path() : "top", ": ", problem));
    };
    if (!json.isObject()) rejectHere(concat("not an object: ", json.dump().substr(0, 80)));
    // Also ends the recursion of a file that includes itself among its own children.
    if (parentObject && nodes_[parent].depth > deepestTree) rejectHere("nested too deeply");
    if (json.find("include")) return addIncluded(json, file, parent);

    Object* object = nullptr;
    if (json.find("copy")) {
        if (json.find("components") || json.find("children")) rejectHere("a copy has its template's contents");
        const FieldSource source(json["copy"], file);
        const auto name = loaded<std::string>(source);
        if (!name.starts_with('@')) rejectHere(concat("\"copy\" needs a template, not ", name));
        const Object& original =
            *blaming(source, [&] { return &TemplateLibrary::current().findWhole(name.substr(1)); });
        object = &TreeCopier::copy(original, parentObject);
    } else {
        object = new Object(std::string(defaultName), parentObject);
    }
    // Listed before its keys are read, so that the destructor also frees a tree whose loading
    // fails halfway.
    if (!parentObject) trees_.push_back(object);
    // Must come before `addNode`, whose index keeps a view of this very string; a later change of
    // name would spoil the index.
    if (json["name"].isString()) object->name = json["name"].asString();

    const int node = addNode(*object, file, parent);
    // Gives the children that came with a template copy their own nodes, so that references can
    // find them. A new object has none yet.
    addCopiedChildren(node);
    for (const auto& [key, value] : json.members()) {
        // Set anew for each key, because loading `children` moves it on.
        current_ = node;
        loadObjectKey(key, FieldSource(value, this, object, key), node);
    }
    // All descendants have been added by now: node 3 with two descendants ends at 6.
    nodes_[node].end = static_cast<int>(nodes_.size());
    return node;
}

int TreeLoader::addIncluded(const Json& json, std::string_view file, int parent) {
    const FieldSource source(json["include"], file);
    if (json.members().size() > 1) source.reject("\"include\" stands alone");
    const std::string& included = intern(loaded<std::string>(source) + ".json");
    // A deque leaves its elements in place as it grows, which matters because pending components
    // point into this data.
    const Json& tree = includedFiles_.emplace_back(blaming(source, [&] { return Content::read(included); }));
    if (tree.find("include")) source.reject(concat(included, " only includes another file"));
    // The included tree takes the place of the including entry, under the same parent.
    const int node = addObject(tree, included, parent, "Object");
    nodes_[node].isTopOfIncluded = true;
    return node;
}

void TreeLoader::limitSize(int mostObjects, int mostComponents) {
    if (!nodes_.empty()) fail("the size of trees is limited before any is built");
    mostObjects_ = objectsLeft_ = mostObjects;
    mostComponents_ = componentsLeft_ = mostComponents;
}

void TreeLoader::spend(int& left, int most, std::string_view what, std::string_view file) {
    // With a limit of 2, the third call brings `left` to -1 and fails.
    if (--left < 0) fail(concat(file, ": holds more than ", most, ' ', what));
}

int TreeLoader::addNode(Object& object, std::string_view file, int parent) {
    spend(objectsLeft_, mostObjects_, "objects", file);
    // Counts what a template copy brought along. Components named in the data are attached later
    // and counted in `addComponent`, so none is counted twice.
    for (std::size_t i = 0; i < object.components().size(); ++i)
        spend(componentsLeft_, mostComponents_, "components", file);
    const int node = static_cast<int>(nodes_.size());
    nodes_.push_back({&object, file, parent, parent == wholeLevel ? 0 : nodes_[parent].depth + 1});
    // Numbers only grow, so each list is sorted, as the binary search in `findBelow` requires.
    nodesByName_[object.name].push_back(node);
    return node;
}

void TreeLoader::addCopiedChildren(int node) {
    for (Object* child : nodes_[node].object->children()) {
        const int childNode = addNode(*child, nodes_[node].file, node);
        addCopiedChildren(childNode);
        nodes_[childNode].end = static_cast<int>(nodes_.size());
    }
}

void TreeLoader::loadObjectKey(const std::string& key, const FieldSource& value, int node) {
    Object& object = *nodes_[node].object;
    // Both were used before the node was made. Loading them here checks their type, since a `name`
    // that is not a string was passed over there.
    if (key == "name" || key == "copy") {
        loaded<std::string>(value);
    } else if (key == "active") {
        loadValue(object.isActive_, value);
    } else if (key == "tag") {
        loadValue(object.tag, value);
    } else if (key == "layer") {
        const auto layer = loaded<std::string>(value);
        object.layer_ = blaming(value, [&] { return Layers::named(layer); });
    } else if (key == "position") {
        object.setLocalPosition(loaded<Vec3>(value));
    } else if (key == "rotation") {
        object.setLocalRotation(loaded<Quat>(value));
    } else if (key == "scale") {
        // A single number scales all axes: 2 means (2, 2, 2).
        object.setLocalScale(value.json().isNumber() ? Vec3::one * value.json().asDouble() : loaded<Vec3>(value));
    } else if (key == "components") {
        for (int i = 0; i < value.itemCount(); ++i) addComponent(value.item(i), node);
    } else if (key == "children") {
        for (int i = 0, count = value.itemCount(); i < count; ++i) {
            const Json& child = value.json().items()[i];
            if (!child.isNull()) addObject(child, nodes_[node].file, node, "Object");
        }
    } else {
        value.reject("an object has no such key");
    }
}

void TreeLoader::addComponent(const FieldSource& source, int node) {
    if (source.json().isNull()) return;
    const auto name = loaded<std::string>(source.member("class"));
    const ComponentClass* type = findComponentClass(name);
    if (!type) source.reject(concat("there is no class ", name));
    spend(componentsLeft_, mostComponents_, "components", nodes_[node].file);
    // Keeps a pointer to the data, not a copy, until `loadFields` reads it.
    components_.push_back({&nodes_[node].object->attach(*type), &source.json(), node});
}

void TreeLoader::loadFields(const std::vector<FieldOverride>& overrides) {
    for (const PendingComponent& pending : components_) {
        Json changed;
        for (const FieldOverride& change : overrides) {
            if (change.className != pending.component->type().name) continue;
            // Copied at the first override that matches, so that the source data stays unchanged.
            // Overrides apply in order, and the last one for a field wins.
            if (changed.isNull()) changed = *pending.json;
            setAtPath(changed, change.field, change.value);
        }
        loadComponent(pending, changed.isNull() ? *pending.json : changed);
    }
    // An override that matches no pending component is an error. Components that came with a
    // template copy are not pending and do not count.
    for (const FieldOverride& change : overrides) {
        const auto isOfClass = [&](const auto& pending) { return pending.component->type().name == change.className; };
        if (std::ranges::none_of(components_, isOfClass)) fail(concat("the level has no ", change.className));
    }
    // A second pass, so that `onLoaded` runs when the fields of all pending components are in
    // place.
    for (const auto& [component, json, node] : components_) {
        current_ = node;
        blaming(FieldSource(*json, this, &component->object(), component->type().name), [&] { component->onLoaded(); });
    }
}

void TreeLoader::loadComponent(const PendingComponent& pending, const Json& json) {
    Component& component = *pending.component;
    current_ = pending.node;
    const FieldSource source(json, this, &component.object(), component.type().name);
    if (json.find("enabled")) loadValue(component.isEnabled_, source.member("enabled"));
    // The loader reads these two itself, so they are passed along as keys apart from the class's
    // fields.
    constexpr std::string_view ownKeys[] = {"class", "enabled"};
    component.type().fields().load(&component, source, ownKeys);
}

std::string TreeLoader::whereabouts() const {
    return concat(nodes_[current_].file, ": ", nodes_[current_].object->path());
}

Object& TreeLoader::resolve(std::string_view reference, const FieldSource& source) const {
    if (reference.starts_with('@')) return *blaming(source, [&] { return Content::findTemplate(reference.substr(1)); });

    // `Hand/Tip` looks for `Hand` around the current object and then for `Tip` at any depth below
    // it. `/Hand` searches the whole level, and `./Hand` only below the current object.
    const bool isFromTop = reference.starts_with('/');
    int node = isFromTop ? wholeLevel : current_;
    bool isFirst = !isFromTop;
    for (const std::string& step : split(reference.substr(isFromTop ? 1 : 0), '/')) {
        if (step == "..") {
            node = node == wholeLevel ? wholeLevel : nodes_[node].parent;
        } else if (step != ".") {
            node = isFirst ? findAround(node, step, source) : findBelow(node, step, source, false);
        }
        // Also reached when `..` climbs above a root, whose parent is `wholeLevel`.
        if (node == wholeLevel) source.reject(concat("there is no object \"", reference, '"'));
        isFirst = false;
    }
    return *nodes_[node].object;
}

int TreeLoader::findAround(int node, std::string_view name, const FieldSource& source) const {
    // Widens the search by one ancestor at a time, up to the whole level. It stops at the top of
    // an included file, so that names in there do not depend on where the file is used.
    for (;; node = nodes_[node].parent) {
        const int found = findBelow(node, name, source, true);
        if (found != wholeLevel || node == wholeLevel || nodes_[node].isTopOfIncluded) return found;
    }
}

int TreeLoader::findBelow(int scope, std::string_view name, const FieldSource& source, bool mayBeScope) const {
    const auto named = nodesByName_.find(name);
    if (named == nodesByName_.end()) return wholeLevel;
    const int end = scope == wholeLevel ? static_cast<int>(nodes_.size()) : nodes_[scope].end;
    // If `name` has the nodes 2, 5, 7 and 12, a scope from 4 to 9 leaves 5 and 7. For
    // `wholeLevel`, which is -1, both lower bounds take in every node.
    const std::span inside(std::ranges::lower_bound(named->second, mayBeScope ? scope : scope + 1),
                           std::ranges::lower_bound(named->second, end));
    if (inside.empty()) return wholeLevel;

    const auto depthOf = [this](int node) { return nodes_[node].depth; };
    // The shallowest match wins, wherever deeper ones lie; two at that same depth are ambiguous
    // and rejected.
    const int best = *std::ranges::min_element(inside, {}, depthOf);
    if (std::ranges::count(inside, depthOf(best), depthOf) > 1) {
        source.reject(concat("several objects are named \"", name, "\", such as ", nodes_[best].object->path()));
    }
    return best;
}

Component* TreeLoader::nearest(const ComponentClass& type) const {
    const auto carriedBy = [&](int node) -> Component* {
        for (const auto& component : nodes_[node].object->components()) {
            // Compares the class records by address, so only this exact class matches.
            if (&component->type() == &type) return component.get();
        }
        return nullptr;
    };
    // The object itself and its ancestors come first, the closest winning.
    for (int node = current_; node != wholeLevel; node = nodes_[node].parent) {
        if (Component* found = carriedBy(node)) return found;
    }
    // Then come the descendants of the object, of its parent and so on up to the whole level, each
    // range in scene order. Null means that no object carries the class.
    for (int scope = current_;; scope = nodes_[scope].parent) {
        const int end = scope == wholeLevel ? static_cast<int>(nodes_.size()) : nodes_[scope].end;
        for (int node = scope + 1; node < end; ++node) {
            if (Component* found = carriedBy(node)) return found;
        }
        if (scope == wholeLevel) return nullptr;
    }
}

}  // namespace ember
