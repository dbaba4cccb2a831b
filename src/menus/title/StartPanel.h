#pragma once

#include "core/ui/Panel.h"

namespace ember {

class Button;
class ButtonClick;
class Mail;
class OnlinePackPanel;
class Text;
class Toggle;

/// The title screen: starts the SDKs, asks for the user agreement, and leads to hero selection.
class StartPanel : public Panel {
public:
    Ref<ButtonClick> buttonClick;
    Ref<Object> AboutPanel, HelpPanel, CdKeyPanel, SetPanel, SurePanel;
    Ref<Text> uidText;
    Ref<Button> _360Btn;
    Ref<Mail> mail;
    Ref<OnlinePackPanel> onlinePackPanel;
    Ref<Toggle> selectToggle;  // the user agreement
    Ref<Object> yearTip;       // asks for the agreement
    Ref<Object> Info;          // asks again, when start is pressed without it
    Ref<Object> DeclareGo;
    SCENE_FIELDS(buttonClick, AboutPanel, HelpPanel, CdKeyPanel, SetPanel, SurePanel, uidText, _360Btn, mail,
                 onlinePackPanel, selectToggle, yearTip, Info, DeclareGo)

    void StartGame();
    void SetExitGame();
    void BtnOfAgreeDeclare();
    void BtnOfProtocol1();
    void BtnOfProtocol2();
    void BtnOfFree();
    void OnClickAge();
    void Set360Login(bool isAcrossScreen);
    void SetHide360Btn();
    /// Rolls for the server's gifts, until one has been shown anywhere.
    void popGiftBox();
    SCENE_HANDLERS(StartGame, SetExitGame, BtnOfAgreeDeclare, BtnOfProtocol1, BtnOfProtocol2, BtnOfFree, OnClickAge,
                   Set360Login, SetHide360Btn, popGiftBox)

    void onCreate() override;
    void onStart() override;
    void onFrame() override { popGiftBox(); }

private:
    void onOpen() override;
    void storeAgreement();
};

}  // namespace ember
