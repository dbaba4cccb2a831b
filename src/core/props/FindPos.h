#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Where a hero's display model carries its weapons and wing.
class FindPos : public Component {
public:
    Table<Ref<Object>> WeaponPos;
    Ref<Object> WingPos, BlackSkin;
    SCENE_FIELDS(WeaponPos, WingPos, BlackSkin)
};

}  // namespace ember
