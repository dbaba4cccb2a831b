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

/// The silhouette of a wing's display model.
class FindSub : public Component {
public:
    Ref<Object> BlackSkin;
    SCENE_FIELDS(BlackSkin)
};

/// The silhouette of a weapon's display model.
class FindWeapon : public Component {
public:
    Ref<Object> WeaponBlack;
    SCENE_FIELDS(WeaponBlack)
};

}  // namespace ember
