#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Text;

/// The title screen's side bar of service buttons. It also applies the saved mute, so it is shown from the start.
class ButtonClick : public Component {
public:
    double intervalCreatTime = 0.2;  // seconds to fold or unfold
    Ref<Object> buttonFather;        // its children are the buttons that fold away
    Ref<Object> setIma;              // turns as they do
    Ref<Object> BgAudioToOn, BgAudioToOff;
    Ref<Button> Settingbtn, MoreGamebtn, Musicbtn, Aboutbtn, Helpbtn, Cdkeybtn, PublicMessagebtn;
    Ref<Button> PrivacyPolicybtn, UserAgreementbtn, Cancellationbtn, Informationbtn, SDKbtn;
    Ref<Text> ICPRecordbtn;
    SCENE_FIELDS(intervalCreatTime, buttonFather, setIma, BgAudioToOn, BgAudioToOff, Settingbtn, MoreGamebtn, Musicbtn,
                 Aboutbtn, Helpbtn, Cdkeybtn, PublicMessagebtn, PrivacyPolicybtn, UserAgreementbtn, Cancellationbtn,
                 Informationbtn, SDKbtn, ICPRecordbtn)

    bool ishow = false;  // unfolded

    void SetMoreGame();
    /// Switches all sound off if the music is audible now, else on.
    void SetBgAudio();
    void showAbout();
    void showHelpPanel();
    void showCdKeyPanel();
    /// Opens the game center's notices.
    void getPublicMessage();
    void Setting();
    void PrivacyPolicybtnClick();
    void UserAgreementbtnClick();
    void CancellationbtnClick() { cancelAccount(); }
    void InformationbtnClick();
    void SDKbtnClick();
    void refreshAudio(bool open);
    /// Unfolds the bar, or folds it.
    void buttonMove(bool b);
    void toggleFold();
    SCENE_HANDLERS(SetMoreGame, SetBgAudio, showAbout, showHelpPanel, showCdKeyPanel, getPublicMessage, Setting,
                   PrivacyPolicybtnClick, UserAgreementbtnClick, CancellationbtnClick, InformationbtnClick, SDKbtnClick,
                   refreshAudio, buttonMove, toggleFold)

    static void cancelAccount();

    void onCreate() override;
    void onStart() override;
    void onDisable() override { buttonMove(false); }
};

}  // namespace ember
