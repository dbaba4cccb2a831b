#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The carousel of heroes.
class Roles : public Component {
public:
    void SetRandomRole() {}
    void ShowRole(int) {}
    Table<Ref<Object>> RolesClones;
};

}  // namespace ember
