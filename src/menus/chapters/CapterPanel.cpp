/*
 * Sets up what surrounds the chapter map whenever it opens, and keeps the side buttons and the
 * list in step with the saved data and the tutorial. The chapter buttons are built once on
 * creation, and choosing a chapter is left to Capter. Opening and each frame both end in the same
 * check of the current lesson, which decides whether the list may scroll.
 */
#include "menus/chapters/CapterPanel.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "engine/ui/ScrollView.h"
#include "menus/chapters/BossChapter.h"
#include "menus/chapters/Capter.h"
#include "menus/heroes/BeStrong.h"
#include "services/download/ShowProgress.h"
#include "services/logs/Logment.h"
#include "services/sdk/Interstitial.h"
#include "store/gifts/DoubleGiftBoxManager.h"
#include "store/offers/GiftPanel.h"
#include "store/offers/OfferCascade.h"
#include "store/offers/PackPanels.h"
#include "store/purchase/FreeDiamonds.h"

namespace ember {

REGISTER_COMPONENT_AS(CapterPanel, "CapterPanel.CapterPanel")

void CapterPanel::onCreate() {
    // Must run once: Init appends to the button table and adds click listeners, so a second call
    // would double both.
    capter->Init();
}

void CapterPanel::onOpen() {
    Data& data = *Data::self;
    UiMgr& ui = *UiMgr::self;
    const int passed = data.savePassChapterI;

    // Before anything can open over it, so that the back key closes that first.
    holdPage(LogUiPos::SelectCapter);
    holdBackKey([this] { Back(); });

    DoubleGiftBoxManager::Instance().TryShow(GiftPushPageId::ChapterSelect);
    arrive();
    // onClose hides this view, so the flag is what brings it back.
    if (isProgressShow) showProgress->show();
    if (passed > 0) runOfferCascade(OfferScreen::Chapter);
    data.isInMainAttack = false;
    data.isInVipCoin = false;
    ui.ShowGift(true);

    // True while nothing has been won and a lesson is running. It is worked out once per opening,
    // and must be set before keepLessonInReach, which reads it.
    isFirstLesson_ = passed < 0 && ui.teachPanel->isTeaching;
    keepLessonInReach();
    BeStrong->setActive(!isFirstLesson_);
    showInterstitial(Interstitial::ChapterMap);
}

void CapterPanel::onFrame() {
    const Data& data = *Data::self;
    FlameBagBtn->setActive(data.savePlayers[1].level <= 0);
    modeSelectBtn->setActive(data.savePassChapterI > 1);
    keepLessonInReach();
}

void CapterPanel::keepLessonInReach() const {
    ScrollView& list = *capter->capterFaRTF;
    const Ref<Object> home = UiMgr::self->teachPanel->home();
    const bool isLessonInList = home && home->isUnder(*capter->capterRTF);
    // The lesson may have been reached by a road that left the list scrolled away.
    if (isLessonInList) list.centreOn(*home);
    // Decided anew on each call, so the list is freed once the lesson no longer points into it;
    // during the first lesson it stays locked until the map is opened again.
    list.setEnabled(!isFirstLesson_ && !isLessonInList);
}

void CapterPanel::onClose() {
    MapScreen::onClose();
    showProgress->hide();
}

void CapterPanel::Back() {
    // Serves the back key as well as the button, so neither leaves the map in the middle of a
    // lesson.
    if (!UiMgr::self->teachPanel->isTeaching) returnToHeroSelection();
}

void CapterPanel::beStrong() {
    UiMgr::self->beStrongPanel->show();
    UiSound::click();
    logPageStep("选关界面", "升级界面");
}

void CapterPanel::goGift() {
    UiSound::confirm();
    UiMgr::self->giftPanel->show();
}

void CapterPanel::OpenFlameBag() {
    logPageStep("选关界面", "赤霄礼包界面");
    UiMgr::self->player1PackPanel->show();
}

void CapterPanel::BtnOfFree() {
    offerFreeDiamonds(VideoPlacement::ChapterMap);
}

}  // namespace ember
