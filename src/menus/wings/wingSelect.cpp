/*
 * Lets the player pick a wing and dresses the hero in one when the wing screen is shown. Taps and
 * the automatic choice both go through ShowAll, which saves the choice first and then fires
 * SelectWing or SelectNone. Each WingColumn listens to these two events and shows the wing
 * accordingly.
 */
#include "menus/wings/wingSelect.h"

#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "menus/wings/WingRules.h"
#include "menus/wings/WingUpPanel.h"
#include "services/center/QuorvelSDKMgr.h"

namespace ember {

namespace {

/// -1 when there is none.
int bestOwnedWing() {
    const auto& wings = Data::self->saveNormalWings;
    // Walks down from the highest index, so with wings 0 and 2 owned it returns 2; an empty table
    // gives -1 at once.
    int wingI = wings.count() - 1;
    while (wingI >= 0 && wings[wingI].stageI <= 0 && wings[wingI].stageLevel <= 0) --wingI;
    return wingI;
}

}  // namespace

REGISTER_COMPONENT_AS(wingSelect, "WingUpPanel.wingSelect")

void wingSelect::onCreate() {
    for (int i = 0; i < selBtnRTF->childCount(); ++i) {
        selBtnRTF->child(i)->get<Button>()->onClick.addListener([this, i] { ShowAll(i, true); });
    }
}

void wingSelect::onEnable() {
    showAlreadHaveIma();
    // False until onStart has run, which does the first preWear itself; later enables repeat it
    // from here.
    if (IsDoEnable_) preWear();
}

void wingSelect::onStart() {
    if (Data::self->channelType == ChannelType::UUC) wing0Obj->hide();
    preWear();
    IsDoEnable_ = true;
}

void wingSelect::ShowAll(int num, bool isTap) {
    // Compares with the worn wing before the save below changes it. With wing 2 worn, a tap on 2
    // takes it off, while ShowAll(2, false) keeps it on.
    const bool wears = num >= 0 && !(isTap && num == wornWingI());
    Data::self->curSavePlayer().normalWingI = wears ? num : -1;
    Data::self->SetSaveData();
    selectIma->setActive(wears);
    if (!wears) return SelectNone.fire();

    selectIma->setPosition(selBtnRTF->child(num)->position());
    SelectWing.fire();
    if (isTap) UiMgr::self->teachPanel->SetCheckAndNextTeach(TeachPanel::TeachEnum::SecondCapter);
}

void wingSelect::showAlreadHaveIma() const {
    for (int i = 0; i < alreadHave.count(); ++i) alreadHave[i]->setActive(WingLevel::of(i).isOwned());
}

void wingSelect::preWear() {
    // Before the first chapter is passed the hero goes without a wing, and the activity panel
    // stays closed.
    if (Data::self->savePassChapterI <= 0) return ShowAll(-1, false);
    constexpr int activityPage = 2;
    QuorvelSDKMgr::self->showActivityPanel(activityPage);
    ShowAll(Data::self->channelType == ChannelType::XiaoMi ? bestOwnedWing() : randomShowpieceWing(), false);
}

void WingColumn::onCreate() {
    wingSelect& picker = *UiMgr::self->wingUpPanel->wingselect;
    picker.SelectWing.addListener([this] { showWing(wornWingI()); });
    picker.SelectNone.addListener([this] { showWing(-1); });
}

}  // namespace ember
