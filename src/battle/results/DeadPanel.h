#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Button;
class Text;

/// The death screen: pay to go on, grow stronger, or give the run up. The game is paused while it is open.
class DeadPanel : public Panel {
public:
    Ref<Button> vipRelive, beStrong;
    Ref<Object> vipParentObj, awardParentObj, infiniteTitleObj;  // for a chapter, the endless mode and pure attack
    Ref<Text> reliveRMBText;
    SCENE_FIELDS(vipRelive, beStrong, vipParentObj, awardParentObj, infiniteTitleObj, reliveRMBText)

    void onStart() override;
    void onFrame() override;

    void Relive();
    void VipRelive();
    void BecomeStrong();
    /// Returns to the menus, without saving.
    void close();
    SCENE_HANDLERS(Relive, VipRelive, BecomeStrong, close)

    /// Holds the run, for a while, for a revive that was asked for before this screen opened, and shows its wait.
    void awaitRevive(int requestId);
    /// Closes this screen and whatever stands over it, for the hero to fight on.
    void returnToBattle();

private:
    void onOpen() override;
    void onClose() override;
    void revive();

    int revive_ = 0;  // the request of the revive that this screen waits for
};

}  // namespace ember
