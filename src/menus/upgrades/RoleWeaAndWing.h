#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace ember {

/// Dresses a hero's display model with their weapon and wing, and turns all of it into a silhouette.
class RoleWeaAndWing : public Component {
public:
    int RoleId = 0;
    SCENE_FIELDS(RoleId)

    std::array<Ref<Object>, 2> WeaponTFs;
    Ref<Object> WingTF;
    /// The silhouettes of the body, the two weapons and the wing.
    std::array<Ref<Object>, 4> BlackTF;

    /// A hero who is not owned is shown with their last weapon.
    void ShowBlack(bool IsShowBlack, bool IsCloneWeapon, bool IsCloneWing);

private:
    void replaceWeapons();
    void replaceWing();
};

}  // namespace ember
