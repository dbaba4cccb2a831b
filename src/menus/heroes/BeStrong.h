#pragma once

#include "core/ui/Panel.h"

namespace ember {

/// The menu of the four upgrade screens, opened from the chapter map and the victory screen.
class BeStrong : public Panel {
public:
    enum class goType { WeaponUp, petUp };

    // These two open over whatever is there.
    void goRoleUp();
    void goWingUp();
    // From the victory screen, these two leave the run first.
    void goWeaponUp();
    void goPetUp();
    void closeStrongTF();
    SCENE_HANDLERS(goRoleUp, goWingUp, goWeaponUp, goPetUp, closeStrongTF)

    void onFrame() override;

private:
    void onOpen() override;
    void StartGoBackCapter(goType gt);
};

}  // namespace ember
