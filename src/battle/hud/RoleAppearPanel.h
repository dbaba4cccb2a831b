#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The cut-in that introduces the hero as a fight begins. The HUD shows and hides it.
class RoleAppearPanel : public Component {
public:
    Table<Ref<Object>> Roles;  // by hero
    SCENE_FIELDS(Roles)
};

}  // namespace ember
