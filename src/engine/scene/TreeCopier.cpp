/*
 * Copies a tree in two passes, first the objects and components and then the components' fields.
 * By the second pass `remap_` pairs every copied original with its copy, so that fields can be
 * copied with the whole tree known.
 */
#include "engine/scene/TreeCopier.h"

#include "engine/scene/Registry.h"

namespace ember {

Object& TreeCopier::copy(const Object& original, Object* parent) {
    TreeCopier copier;
    Object& made = copier.copyShape(original, parent);
    for (const auto& [component, source] : copier.components_) {
        component->type().fields().copy(component, source, copier.remap_);
    }
    return made;
}

Object& TreeCopier::copyShape(const Object& original, Object* parent) {
    auto& made = *new Object(original.name, parent);
    // Set by the outermost call alone, before any child is visited.
    if (!top_) top_ = &made;
    made.tag = original.tag;
    made.layer_ = original.layer_;
    made.local_ = original.local_;
    made.isActive_ = original.isActive_;
    remap_.add(original, made);

    for (const auto& source : original.components_) {
        if (source->isRemoved_) continue;
        Component& component = made.attach(source->type());
        component.isEnabled_ = source->isEnabled_;
        component.isCopy_ = true;
        remap_.add(*source, component);
        components_.emplace_back(&component, source.get());
    }
    // Under a live original, destroyed children are left out; under a destroyed one, the destroyed
    // children are those copied.
    for (const Object* child : original.children_) {
        // The copy itself is among them when it is made under its own original.
        if (child != top_ && child->isDestroyed_ == original.isDestroyed_) copyShape(*child, &made);
    }
    return made;
}

}  // namespace ember
