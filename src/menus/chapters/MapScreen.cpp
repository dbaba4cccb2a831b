/*
 * Holds the steps that the chapter screens share on opening, leaving and closing. Arrival puts
 * hero 0 in place of a current hero whose level is 0 or less, then advances the map tutorials;
 * closing lowers the flag that arrival raised.
 */
#include "menus/chapters/MapScreen.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "menus/heroes/SelectRolePanel.h"
#include "services/center/QuorvelSDKMgr.h"

namespace ember {

void MapScreen::arrive() {
    Data& data = *Data::self;
    UiMgr::self->isFromChapterSelect = true;
    // The road from a shortage to the boss chapters passes hero selection by.
    if (data.curSavePlayer().level <= 0) data.curPlayerI = 0;

    if (data.savePassChapterI > 0) {
        // Taken by reference, so that the -1 lands in the save data itself. It means no wing, and
        // is tested first because it cannot index the wing table.
        int& wingI = data.curSavePlayer().normalWingI;
        if (wingI >= 0 && data.saveNormalWings[wingI].stageLevel <= 0) wingI = -1;

        constexpr int activityPage = 3;
        QuorvelSDKMgr::self->showActivityPanel(activityPage);
    }
    advanceMapTutorials();
}

void MapScreen::returnToHeroSelection() {
    UiSound::back();
    hide();
    UiMgr::self->selectRolePanel->showWithRandomHero();
}

void MapScreen::onClose() {
    UiMgr::self->isFromChapterSelect = false;
}

void advanceMapTutorials() {
    TeachPanel& tutorial = *UiMgr::self->teachPanel;
    tutorial.SetCheckAndNextTeach(TeachPanel::TeachEnum::Start);
    tutorial.SetCheckAndNextTeach(TeachPanel::TeachEnum::SecondCapter);
}

}  // namespace ember
