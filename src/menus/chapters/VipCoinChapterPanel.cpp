/*
 * Lists the coin chapters and starts a run on a tap. SelectChapter stores the level, goIntoLevel
 * closes the screen and enters the run, and the screen class adds the arrival steps, the page and
 * the back key.
 */
#include "menus/chapters/VipCoinChapterPanel.h"

#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/scene/Registry.h"
#include "engine/ui/ScrollView.h"

namespace ember {

REGISTER_COMPONENT_AS(VipCoinChapter, "VipCoinChapterPanel.VipCoinChapter")
REGISTER_COMPONENT_AS(VipCoinChapterPanel, "VipCoinChapterPanel.VipCoinChapterPanel")

void VipCoinChapter::onCreate() {
    Data::self->isInVipCoin = true;
    for (int i = 0; i < capterRTF->childCount(); ++i) drawNumber(i);
    // The buttons are numbered from behind the main chapters, while the saved missions read in
    // onEnable count from 0.
    bindButtons(Data::mainChapterCount);
}

void VipCoinChapter::onEnable() {
    for (int i = 0; i < Data::coinChapterCount; ++i) showPlayable(i, Data::self->saveCoinMissions[i]);
}

void VipCoinChapter::SelectChapter(int level) {
    // Stored before goIntoLevel, which takes no argument and reads it from here.
    selectLevel = level;
    goIntoLevel();
    UiSound::click();
    advanceMapTutorials();
}

void VipCoinChapter::goIntoLevel() {
    UiMgr::self->vipCoinChapterPanel->hide();
    StartSelectChapter(selectLevel);
}

void VipCoinChapter::StartSelectChapter(int level) {
    enterRun(ChapterMgr::self->SetLoadMainChapter1(level));
}

void VipCoinChapterPanel::onOpen() {
    arrive();
    holdPage(LogUiPos::SelectCapter);
    holdBackKey([this] { Back(); });
}

}  // namespace ember
