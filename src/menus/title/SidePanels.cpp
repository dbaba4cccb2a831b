#include <string>
#include <utility>

#include "engine/platform/Platform.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "menus/title/ButtonClick.h"
#include "menus/title/SidePanel.h"
#include "services/center/QuorvelSDKMgr.h"
#include "services/payment/Payment.h"

namespace ember {
namespace {

/// A store that has no text of its own leaves the scene's.
void showStoreText(Text& label, std::string text) {
    if (!text.empty()) label.text = std::move(text);
}

}  // namespace

/// Who made the game. On Android the store has its own text for it.
class AboutPanel : public SidePanel {
public:
    Ref<Text> aboutText;
    SCENE_FIELDS(aboutText)

    void onStart() override {
        if (Platform::isAndroid()) showStoreText(*aboutText, Payment::self->GetAbout());
    }
};
REGISTER_COMPONENT_AS(AboutPanel, "Start.AboutPanel")

/// How to play. On Android the store has its own text for it.
class HelpPanel : public SidePanel {
public:
    Ref<Text> helpText;
    SCENE_FIELDS(helpText)

    void onStart() override {
        if (Platform::isAndroid()) showStoreText(*helpText, Payment::self->GetHelp());
    }
};
REGISTER_COMPONENT_AS(HelpPanel, "Start.HelpPanel")

/// Takes a gift code. The game center's answer closes it.
class CdkeyPanel : public SidePanel {
public:
    Ref<TextInput> cdkeyInput;
    SCENE_FIELDS(cdkeyInput)

    void getCdKeyBack() { QuorvelSDKMgr::self->getCdKey(cdkeyInput->text); }
    SCENE_HANDLERS(closePanel, getCdKeyBack)

private:
    void onOpen() override {
        SidePanel::onOpen();
        cdkeyInput->text.clear();
    }
};
REGISTER_COMPONENT_AS(CdkeyPanel, "Start.CdkeyPanel")

/// The settings. Its buttons belong to the side bar.
class SetPanel : public SidePanel {};
REGISTER_COMPONENT_AS(SetPanel, "Start.SetPanel")

/// Asks before the account is cancelled.
class SureCancelPanel : public SidePanel {
public:
    Ref<Button> SureBtn;
    SCENE_FIELDS(SureBtn)

    void OnClickSureBtn() { ButtonClick::cancelAccount(); }
    SCENE_HANDLERS(closePanel, OnClickSureBtn)

    void onCreate() override {
        SureBtn->onClick.addListener([this] { OnClickSureBtn(); });
    }
};
REGISTER_COMPONENT_AS(SureCancelPanel, "Start.SureCancelPanel")

}  // namespace ember
