/*
 * Runs the wing screen between hero selection and the chapter map. goBack() returns to the heroes,
 * while GoCapter() goes on to the map, unless the hero wears a wing that is not owned; then
 * offerWornWing() steps in and the player must buy it or leave without it. Prices and names for
 * that offer come from BtnAndNeed::self and WingScreenLevel::self, so both components must have
 * been created first.
 */
#include "menus/wings/WingUpPanel.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/TipMessage.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "menus/chapters/Capter.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/wings/BtnAndNeed.h"
#include "menus/wings/WingRules.h"
#include "menus/wings/WingScreenLevel.h"
#include "menus/wings/WingScreenPet.h"
#include "menus/wings/wingSelect.h"
#include "services/logs/Logment.h"
#include "services/sdk/Interstitial.h"
#include "store/bags/WingBuyBag.h"
#include "store/offers/OfferCascade.h"
#include "store/purchase/FreeDiamonds.h"
#include "store/purchase/LogName.h"

namespace ember {

namespace {

constexpr const char* page = "翅膀选择界面";

void advanceTutorial() {
    UiMgr::self->teachPanel->SetCheckAndNextTeach(TeachPanel::TeachEnum::SecondCapter);
}

}  // namespace

REGISTER_COMPONENT_AS(WingUpPanel, "WingUpPanel.WingUpPanel")

void WingUpPanel::onOpen() {
    UiMgr& ui = *UiMgr::self;
    ui.isFromWingSelect = true;
    holdPage(LogUiPos::WingUp);
    holdBackKey([this] { goBack(); });
    // Until onStart() has run, the tutorial step is left to it; later openings take the step here.
    if (isStarted_) advanceTutorial();
    // Offers wait until the save records a passed chapter above 0.
    if (Data::self->savePassChapterI > 0) runOfferCascade(OfferScreen::Wing);
    ui.ShowGift(true);
    showInterstitial(Interstitial::WingUpgrade);
}

void WingUpPanel::onStart() {
    isStarted_ = true;
    advanceTutorial();
}

void WingUpPanel::onClose() {
    // Both flags describe a visit to this screen, so they end with it, whichever way it is left.
    UiMgr::self->isNextWing = UiMgr::self->isFromWingSelect = false;
}

void WingUpPanel::goBack() {
    UiMgr& ui = *UiMgr::self;
    ui.isFromStrong = false;
    UiSound::back();
    hide();
    ui.selectRolePanel->showWithRandomHero();
}

void WingUpPanel::goGift() {
    logPageStep(page, "尊贵VIP特权页面");
    openVipPanel();
}

void WingUpPanel::GoCapter() {
    UiMgr::self->isNextWing = true;
    UiSound::confirm();
    // No wing at all and an owned wing both go straight on; the test for -1 comes first and keeps
    // it out of WingLevel::of().
    wornWingI() < 0 || WingLevel::of(wornWingI()).isOwned() ? goToChapterMap() : offerWornWing();
}

void WingUpPanel::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::WingScreen);
}

void WingUpPanel::offerWornWing() {
    const UiMgr& ui = *UiMgr::self;
    const int wingI = wornWingI();
    logPageStep(page, "购买翅膀弹框", LogName::wing(wingI));
    // Special users get the wing bag in place of the price question.
    if (ui.isSpecialUser) return ui.wingBuyBag->open(Data::self->curPlayerI);

    const std::string question =
        concat("是否确认花费<size=38>", BtnAndNeed::self->wingSdk[wingI].costCnt, "</size><size=32>元</size>购买翅膀 ",
               WingScreenLevel::self->WingNames[wingI], "?");
    const Action goOnWithout = [this] {
        // Declining takes the tried-on wing off, so the hero does not carry an unowned wing into
        // the chapters.
        Data::self->curSavePlayer().normalWingI = -1;
        goToChapterMap();
    };
    // The question already names the price, so the second callback pays without confirming again.
    // buyWingNext() does not itself lead on to the map.
    ui.tipMessage->showDiamondBuy(true, 0, question, goOnWithout, [] { BtnAndNeed::self->buyWingNext(); });
}

void WingUpPanel::goToChapterMap() {
    UiMgr::self->isFromStrong = false;
    hide();
    UiMgr::self->capterPanel->capter->goSelectChapter();
}

}  // namespace ember
