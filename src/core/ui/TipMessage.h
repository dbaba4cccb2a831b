#pragma once

#include <string>

#include "core/ui/Panel.h"

namespace ember {

class Button;
class Text;

/// The one confirmation dialog. Each button closes it before its action runs, so an action may open it again.
class TipMessage : public Panel {
public:
    Ref<Text> messageText, SureBtnText, buyByDiamondText;
    Ref<Button> sureBtn, buyByDiamondBtn;
    SCENE_FIELDS(messageText, SureBtnText, buyByDiamondText, sureBtn, buyByDiamondBtn)

    // Any action may be empty. `actno` runs when the dialog is closed without a choice.

    /// One button, to buy.
    void showTips(std::string s, Action act, Action actno = {});
    /// Confirm or cancel.
    void showDownLoadTips(std::string s, Action sureAct, Action cancelAct = {}, Action actno = {});
    void enterGiftPanelBuy(std::string s, Action sureAct, Action cancelAct = {}, Action actno = {});
    /// Go on, or pay: with money if `isBuy`, else with `costNum` diamonds.
    void showDiamondBuy(bool isBuy, int costNum, std::string s, Action sureAct, Action diamondAct, Action actno = {});

    void OnSure() { closeWith(actionSure_); }
    void diamondBuyBtn() { closeWith(diamondBuyAction_); }
    void OnBack() { closeWith(actioNo_); }
    SCENE_HANDLERS(OnSure, diamondBuyBtn, OnBack)

private:
    struct Choice {
        std::string label;  // empty: no such button
        Action action;
    };

    void onOpen() override;
    void ask(std::string message, Choice main, Choice second, Action onClosed);
    void closeWith(Action action);

    Action actionSure_, diamondBuyAction_, actioNo_;
};

}  // namespace ember
