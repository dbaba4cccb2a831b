/*
 * Drives the title screen's side buttons: sound, the folding menu, help and account pages, and the
 * game center's messages. onCreate ties the buttons to their methods and applies the saved sound
 * setting; onStart then adjusts what depends on the platform. The sound switch and the fold each
 * keep a state, in Data::saveIsMusic and ishow, and the other handlers mostly pass the tap on to a
 * panel or a service.
 */
#include "menus/title/ButtonClick.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "menus/title/StartPanel.h"
#include "services/center/QuorvelSDKMgr.h"
#include "services/interface/NCommonAPI.h"
#include "services/payment/Payment.h"

namespace ember {

REGISTER_COMPONENT_AS(ButtonClick, "Start.ButtonClick")

namespace {

void openSidePanel(Ref<Object> panel) {
    UiSound::select();
    panel->show();
}

/// The hero and the shields, as the game center lists items: "id_count_level".
std::string itemsHeld(Data& data) {
    constexpr int firstHeroItem = 7, otherHeroItem = 8, shieldItem = 3;
    const int heroItem = data.curPlayerI == 0 ? firstHeroItem : otherHeroItem;
    // Hero 0 at level 5 with 3 shields gives "7_1_5,3_3_0". The hero's count is fixed at 1 and the
    // shields' level at 0.
    return concat(heroItem, "_1_", data.curSavePlayer().level, ",", shieldItem, "_", data.saveShieldNum, "_0");
}

}  // namespace

void ButtonClick::onCreate() {
    const auto bind = [this](const Ref<Button>& button, void (ButtonClick::*operation)()) {
        // The listener keeps a bare this, so the component has to live as long as the buttons can
        // be tapped. The method pointer is copied, since bind's parameter is gone by then.
        button->onClick.addListener([this, operation] { (this->*operation)(); });
    };
    bind(MoreGamebtn, &ButtonClick::SetMoreGame);
    bind(Musicbtn, &ButtonClick::SetBgAudio);
    bind(Aboutbtn, &ButtonClick::showAbout);
    bind(Helpbtn, &ButtonClick::showHelpPanel);
    bind(Cdkeybtn, &ButtonClick::showCdKeyPanel);
    bind(PublicMessagebtn, &ButtonClick::getPublicMessage);
    bind(Settingbtn, &ButtonClick::Setting);
    bind(PrivacyPolicybtn, &ButtonClick::PrivacyPolicybtnClick);
    bind(UserAgreementbtn, &ButtonClick::UserAgreementbtnClick);
    bind(Cancellationbtn, &ButtonClick::CancellationbtnClick);
    bind(Informationbtn, &ButtonClick::InformationbtnClick);
    bind(SDKbtn, &ButtonClick::SDKbtnClick);
    refreshAudio(Data::self->saveIsMusic);
}

void ButtonClick::onStart() {
    // On Android the messages are requested once at the start, without waiting for a tap on their
    // button.
    if (Platform::isAndroid()) {
        MoreGamebtn->object().setActive(Payment::self->GetIsMoreGame());
        getPublicMessage();
    }
    ICPRecordbtn->text = NCommonAPI::GetGameLicense();
}

void ButtonClick::refreshAudio(bool open) {
    const Data& data = *Data::self;
    // One switch covers music, effects and speech together, and the two icons are set from the
    // same flag so that they cannot disagree with it.
    const float volume = open ? 1 : 0;
    data.SetBgAudioVolume(volume);
    data.SetEffectAudioVolume(volume);
    data.SetSpeakAudioVolume(volume);
    BgAudioToOn->setActive(open);
    BgAudioToOff->setActive(!open);
}

void ButtonClick::SetBgAudio() {
    Data& data = *Data::self;
    // The new state comes from the volume now heard, not from the saved flag: silence turns the
    // sound on, and any other volume turns it off. The exact comparison counts on refreshAudio
    // using 0 for off.
    data.saveIsMusic = data.bgAS->volume() == 0;
    refreshAudio(data.saveIsMusic);
    data.SetSaveData();
}

void ButtonClick::toggleFold() {
    UiSound::select();
    buttonMove(!ishow);
}

void ButtonClick::buttonMove(bool b) {
    constexpr double spacing = 75;
    constexpr Vec3 unfoldedTurn{0, 0, 90};

    // Set before the tweens run, so a second tap during the motion already asks for the opposite
    // state.
    ishow = b;
    for (int k = 0; k < buttonFather->childCount(); ++k) {
        // Unfolded, child 0 goes to -75, child 1 to -150 and so on; folded, they all return to 0
        // and lie on top of each other.
        UiTween::anchored(buttonFather->child(k), Vec3{0, b ? -spacing * (k + 1) : 0, 0}, intervalCreatTime);
    }
    Tween::rotateLocal(setIma, b ? unfoldedTurn : Vec3{}, intervalCreatTime);
}

void ButtonClick::SetMoreGame() {
    Payment::self->SetMoreGame();
    UiSound::select();
}

void ButtonClick::showAbout() {
    openSidePanel(UiMgr::self->startPanel->AboutPanel);
}

void ButtonClick::showHelpPanel() {
    openSidePanel(UiMgr::self->startPanel->HelpPanel);
}

void ButtonClick::showCdKeyPanel() {
    openSidePanel(UiMgr::self->startPanel->CdKeyPanel);
}

void ButtonClick::Setting() {
    UiMgr::self->startPanel->SetPanel->show();
}

void ButtonClick::getPublicMessage() {
    Data& data = *Data::self;
    const QuorvelSDKMgr& center = *QuorvelSDKMgr::self;
    // The player's figures are handed over before the messages are asked for. Adding 1 turns the
    // chapter index into a count, so -1, with nothing passed, is sent as 0.
    center.setActivityUI(0, data.saveDayPayRmbNum, data.saveAllPayRmbNum, data.savePassChapterI + 1, itemsHeld(data));
    center.getAcyivityUI();
}

void ButtonClick::PrivacyPolicybtnClick() {
    UserJumpAPI::jumpUserprivacyPage();
}

void ButtonClick::UserAgreementbtnClick() {
    UserJumpAPI::jumpUserServerPage();
}

void ButtonClick::cancelAccount() {
    NCommonAPI::AccountCancellation([](bool isCancelled) {
        // Only a refusal is handled here, and it leaves just a log line.
        if (!isCancelled) Console::log("取消注销");
    });
}

void ButtonClick::InformationbtnClick() {
    NCommonAPI::ShowPersionInfo("");
}

void ButtonClick::SDKbtnClick() {
    NCommonAPI::ShowSDKInfo();
}

}  // namespace ember
