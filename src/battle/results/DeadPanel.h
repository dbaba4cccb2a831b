#pragma once

#include "core/ui/Panel.h"
#include "services/payment/PaymentWait.h"

namespace ember {

class Button;
class Text;

/// The death screen: pay to go on, grow stronger, or give the run up. The game is paused while it is open.
class DeadPanel : public Panel {
public:
    Ref<Button> vipRelive, beStrong;
    Ref<Object> vipParentObj, awardParentObj, infiniteTitleObj;  // for a chapter, the endless mode and pure attack
    Ref<Text> reliveRMBText;
    Ref<Object> waitingObj;  // says that a revive is paid for and the store has not answered yet
    Ref<Text> waitingText;
    SCENE_FIELDS(vipRelive, beStrong, vipParentObj, awardParentObj, infiniteTitleObj, reliveRMBText, waitingObj,
                 waitingText)

    void onStart() override;
    void onFrame() override;

    void Relive();
    void VipRelive();
    void BecomeStrong();
    /// Returns to the menus, without saving.
    void close();
    SCENE_HANDLERS(Relive, VipRelive, BecomeStrong, close)

    /// Holds the run, for a while, for a revive that was asked for before this screen opened.
    void awaitRevive(const PaymentWait& revive) { revive_ = revive; }
    /// Closes this screen and whatever stands over it, for the hero to fight on.
    void returnToBattle();

private:
    void onOpen() override;
    void onClose() override;
    void revive();

    PaymentWait revive_;
};

}  // namespace ember
