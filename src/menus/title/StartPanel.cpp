/*
 * Runs the title screen, from SDK start to hero selection. Creation restores the saved agreement,
 * opening the panel claims the back key and the log page, and the first start picks between
 * initialising the operator at once and offering the online pack. After that each frame checks
 * whether server gifts have arrived. Starting a game is refused until the agreement is ticked.
 */
#include "menus/title/StartPanel.h"

#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Console.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/title/ButtonClick.h"
#include "menus/title/Mail.h"
#include "menus/title/OnlinePackPanel.h"
#include "services/center/QuorvelSDKCallback.h"
#include "services/center/QuorvelSDKMgr.h"
#include "services/channels/ChannelBridge.h"
#include "services/interface/AgePanel.h"
#include "services/interface/NCommonAPI.h"
#include "services/logs/LogPageManager.h"
#include "services/logs/StepLoggerManager.h"
#include "services/payment/Payment.h"
#include "services/payment/PaymentSDK.h"
#include "services/sdk/ZELSDK.h"
#include "store/gifts/DoubleGiftBoxManager.h"
#include "store/purchase/FreeDiamonds.h"

namespace ember {

REGISTER_COMPONENT_AS(StartPanel, "Start.StartPanel")

namespace {

constexpr const char* agreementKey = "IsSelectToggle";
constexpr const char* declarationKey = "isDeclareGo";

}  // namespace

void StartPanel::onCreate() {
    ZELSDK::Init();

    const Data& data = *Data::self;
    // Shown on the 360 channel alone, and there just until `saveIsSecondLogin` is set.
    _360Btn->object().setActive(data.channelType == ChannelType::_360 && !data.saveIsSecondLogin);
    _360Btn->onClick.addListener([this] { Set360Login(true); });

    // Any stored value but 1 counts as not agreed. The listener is added after this restore, so
    // restoring does not call `storeAgreement`.
    selectToggle->setOn(Prefs::getInt(agreementKey) == 1);
    yearTip->setActive(!selectToggle->isOn);
    selectToggle->onValueChanged.addListener([this] { storeAgreement(); });
}

void StartPanel::onOpen() {
    Info->hide();
    Data::self->isInMainAttack = false;
    holdPage(LogUiPos::Start);
    holdBackKey([this] { SetExitGame(); });
    DoubleGiftBoxManager::Instance().TryShow(GiftPushPageId::Main);
    StepLoggerManager::Instance()->SendStep(StepLoggerManager::titleShown);
    UiMgr::self->ShowGift(true);
}

void StartPanel::onStart() {
    UiSound::menuMusic();
    UiMgr::self->uId = QuorvelSDKMgr::self->GetUserId();
    uidText->text = "玩家ID：" + UiMgr::self->uId;

    PaymentSDK& store = PaymentSDK::getInstance();
    // The operator is initialised here if the gift was already taken or there is a connection.
    // Otherwise `OnlinePackPanel` does it from whichever button the player presses.
    if (Data::self->saveIsOnlinePack || store.GetIsHaveInternet()) return store.SetInitOperator();
    onlinePackPanel->show();
}

void StartPanel::popGiftBox() {
    UiMgr& ui = *UiMgr::self;
    // This runs every frame, so it must return cheaply while there is nothing to show. The gift
    // list may still be empty when the screen opens, which is why one check in `onOpen` is not
    // enough.
    if (ui.isShowedGiftServerControl || QuorvelSDKCallback::self()->showGifts.empty()) return;
    holdPage(LogUiPos::Start);
    ui.ShowGift(true);
}

void StartPanel::StartGame() {
    if (!selectToggle->isOn) return Info->show();
    hide();
    UiMgr::self->selectRolePanel->showWithRandomHero();
    // Pack offers wait until the saved chapter index has moved past 0.
    if (Data::self->savePassChapterI > 0) UiMgr::self->SetRandomShowPackPanel();
    UiSound::confirm();
}

void StartPanel::SetExitGame() {
    // The page counts are flushed before the exit is requested, while the game is still certain to
    // be running.
    if (const auto pageCounts = LogPageManager::Instance()) pageCounts->Flush();
    Payment::self->ExitGame();
    UiSound::back();
}

void StartPanel::storeAgreement() {
    Prefs::setInt(agreementKey, selectToggle->isOn ? 1 : 0);
    // Unticking stores 0 but does not bring the tip back; that happens in `onCreate` if the toggle
    // is still off.
    if (selectToggle->isOn) yearTip->hide();
}

void StartPanel::BtnOfAgreeDeclare() {
    Prefs::setInt(declarationKey, 1);
    DeclareGo->hide();
}

void StartPanel::BtnOfProtocol1() {
    Console::log("1");
    UserJumpAPI::jumpUserServerPage();
}

void StartPanel::BtnOfProtocol2() {
    Console::log("2");
    UserJumpAPI::jumpUserprivacyPage();
}

void StartPanel::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::Title);
}

void StartPanel::OnClickAge() {
    UiMgr::self->agePanel->show();
}

void StartPanel::Set360Login(bool isAcrossScreen) {
    _360SDKMgr::self->isLandScapeLogin(isAcrossScreen);
}

void StartPanel::SetHide360Btn() {
    _360Btn->hide();
}

}  // namespace ember
