#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The carousel of heroes.
class Roles : public Component {
public:
    void SetRandomRole() {}
    Table<Ref<Object>> RolesClones;
};

}  // namespace ember
