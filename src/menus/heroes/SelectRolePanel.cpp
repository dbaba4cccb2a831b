/*
 * Runs the hero selection screen and the ways out of it: chapters, wings, pets, sales pages and
 * the title. Opening resets two mode flags in Data, takes the page log and the back key, redraws
 * the pet and the wing offer, and sends the player to lessons or to offers by the last chapter
 * passed. That chapter index is below 0 for none and 0 for the first. The next button picks its
 * target from the same index and from the front hero's level, and Back does nothing during a
 * lesson.
 */
#include "menus/heroes/SelectRolePanel.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/tools/Tool.h"
#include "core/ui/DisplayModel.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/heroes/Roles.h"
#include "menus/pets/PetPanel.h"
#include "menus/title/StartPanel.h"
#include "menus/wings/WingUpPanel.h"
#include "services/logs/Logment.h"
#include "services/sdk/Interstitial.h"
#include "store/gifts/DoubleGiftBoxManager.h"
#include "store/offers/GiftPanel.h"
#include "store/offers/OfferCascade.h"
#include "store/offers/OneVipPanel.h"
#include "store/purchase/FreeDiamonds.h"
#include "store/purchase/Purchase.h"
#include "store/shop/Player2ShopPanel.h"
#include "store/shop/ShopPanel.h"

namespace ember {

REGISTER_COMPONENT_AS(SelectRolePanel, "SelectRolePanel.SelectRolePanel")

namespace {

constexpr const char* pageName = "选人界面";

/// A new player is led into the first two chapters. The lessons count on the heroes as the screen opened with them,
/// so a turn in the meantime is undone: else the hero that a lesson asks for could stand where no tap brings it
/// forward.
void startDueTutorial() {
    const int passed = Data::self->savePassChapterI;
    if (passed > 0) return;
    Roles& roles = *UiMgr::self->selectRolePanel->roles;
    // With no chapter passed hero 1 has to stand in front, and with only the first one passed hero
    // 0. ShowRole makes the weapons and wings afresh, so it is skipped when the right hero is
    // there already.
    if (const int heroInFront = passed < 0 ? 1 : 0; roles.MidNum != heroInFront) roles.ShowRole(heroInFront);
    using enum TeachPanel::TeachEnum;
    UiMgr::self->teachPanel->SetStartTeach(passed < 0 ? Start : SecondCapter);
}

}  // namespace

void SelectRolePanel::onCreate() {
    Input::setMultiTouch(false);
}

void SelectRolePanel::onOpen() {
    Data& data = *Data::self;
    Purchase::refreshSpecialUser();
    data.isInVipCoin = false;
    data.isInMainAttack = false;
    holdPage(LogUiPos::SelectRole);
    holdBackKey([this] { Back(); });
    // Queued with no delay instead of called directly: showWithRandomHero picks its hero after
    // show(), and the lesson has to check the front hero after that pick.
    Tool::SetCoroutine(*this, startDueTutorial, 0);
    showOneVipBtn();
    showPet();
    DoubleGiftBoxManager::Instance().TryShow(GiftPushPageId::RoleSelect);
    // The same index keeps lessons and offers apart: startDueTutorial returns above 0, and the
    // cascade runs only there.
    if (data.savePassChapterI > 0) runOfferCascade(OfferScreen::Role);
    weaponTF->setActive(data.savePassChapterI >= 0);
    UiMgr::self->ShowGift(true);
    showInterstitial(Interstitial::HeroSelect);
}

void SelectRolePanel::onFrame() {
    const bool isTeaching = UiMgr::self->teachPanel->isTeaching;
    // Read on each frame, so the button follows the start and end of a lesson without being told.
    // The first lesson puts hero 1 in front, so the button stays dead until hero 0 comes forward.
    nextBtnTF->interactable = !isTeaching || Data::self->curPlayerI == 0;
    chooseRoleBtnTF->setActive(!isTeaching);
}

void SelectRolePanel::onClose() {
    oneVipBtn->hide();
    Input::setMultiTouch(true);
}

void SelectRolePanel::showWithRandomHero() {
    show();
    roles->SetRandomRole();
}

void SelectRolePanel::openHeroShop(int playerI) {
    if (playerI == 1) return UiMgr::self->shopPanel->SetShowShop();
    UiMgr::self->player2ShopPanel->show();
}

void SelectRolePanel::showWingPanel() {
    Data& data = *Data::self;
    UiMgr& ui = *UiMgr::self;
    UiSound::confirm();
    ui.isFromStrong = false;
    if (data.savePassChapterI < 0) {
        hide();
        ui.capterPanel->show();
    } else if (data.curSavePlayer().level <= 0) {
        logPageStep(pageName, data.curPlayerI == 1 ? "赤霄礼包界面" : "玄霆礼包界面");
        // This screen stays open here, while the other two paths hide it first.
        openHeroShop(data.curPlayerI);
    } else {
        hide();
        ui.wingUpPanel->show();
    }
}

void SelectRolePanel::Back() {
    UiMgr& ui = *UiMgr::self;
    if (ui.teachPanel->isTeaching) return;
    ui.isFromStrong = false;
    ui.isFromSelectRole = false;
    hide();
    ui.startPanel->show();
    UiSound::back();
}

void SelectRolePanel::GoPet() {
    UiMgr::self->PetPanelTF->show();
    UiSound::confirm();
}

void SelectRolePanel::goGift() {
    UiMgr& ui = *UiMgr::self;
    ui.isFromSelectRole = true;
    logPageStep(pageName, "尊贵VIP特权页面");
    ui.isFromStrong = false;
    UiSound::confirm();
    ui.giftPanel->show();
}

void SelectRolePanel::showOneVipPanel() {
    UiMgr::self->oneVipPanel->showOneVip(false, {});
}

void SelectRolePanel::showOneVipBtn() {
    const Data& data = *Data::self;
    oneVipBtn->setActive(data.channelType != ChannelType::UUC && data.saveNormalWings[0].stageLevel <= 0);
}

void SelectRolePanel::showPet() {
    // The old model goes in and the returned one is kept, so the next call, such as the one from
    // Fight::GotoFight, can hand over the model then in use.
    petTF = showPetModel(petsParentTF, Data::self->savePetI, petTF);
}

void SelectRolePanel::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::HeroSelect);
}

void SelectRolePanel::teachWingExperience() {
    constexpr int afterChapterI = 2;
    if (Data::self->savePassChapterI != afterChapterI || !Data::self->saveIsShowNewChapter) return;
    UiMgr::self->teachPanel->SetStartTeach(TeachPanel::TeachEnum::WingExperience);
}

}  // namespace ember
