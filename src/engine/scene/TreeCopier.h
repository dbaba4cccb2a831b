#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Fields.h"

namespace ember {

/// Copies an object tree by its components' field lists. For the engine's own use.
class TreeCopier {
public:
    /// The copy is not yet shown.
    static Object& copy(const Object& original, Object* parent);

private:
    Object& copyShape(const Object& original, Object* parent);

    Remap remap_;
    std::vector<std::pair<Component*, const Component*>> components_;
    const Object* top_ = nullptr;
};

}  // namespace ember
