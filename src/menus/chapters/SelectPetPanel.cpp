/*
 * Runs the pet choice between a tap on the map and the start of the chapter. Each choice passes
 * through showPetRole, which updates the view by showSelection and stores the pet at once. Play
 * then goes through up to three gates in order: the hero's strength, whether the chapter is open,
 * and whether its data must be downloaded. The first and the last raise a prompt inside this
 * panel. The run itself is started by the map's chapter list, which gets the chapter and the pet,
 * or -1 for none.
 */
#include "menus/chapters/SelectPetPanel.h"

#include <algorithm>
#include <functional>

#include "battle/hero/Player.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/chapters/Capter.h"
#include "menus/chapters/CapterPanel.h"
#include "menus/upgrades/WeaponUpPanel.h"
#include "services/download/ShowProgress.h"
#include "services/download/UpdateGame.h"

namespace ember {

REGISTER_COMPONENT(SelectPetPanel)

namespace {

void advanceTutorial() {
    UiMgr::self->teachPanel->SetCheckAndNextTeach(TeachPanel::TeachEnum::SecondCapter);
}

int chapterLastTapped() {
    return UiMgr::self->capterPanel->capter->selectLevel;
}

/// A hero whose weapon is at its best is never told to improve it.
bool isTooWeakFor(int chapterI) {
    constexpr int topWeaponLevel = 25;
    Data& data = *Data::self;
    const int power = UiMgr::self->uselessData[data.curPlayerI].FightingPower;
    // Power equal to the need is enough: for a need of 500, 499 is too weak and 500 is not.
    return data.curSavePlayer().weaponsLevel < topWeaponLevel &&
           power < ChapterMgr::self->mainChapters[chapterI].needPowerNum;
}

}  // namespace

void SelectPetPanel::onCreate() {
    self = this;
    // The order of the children sets the pet numbers, which also index the avatars, the skills,
    // the voices and the saved levels.
    for (int i = 0; i < selectBtn->childCount(); ++i) {
        avatarBtn.push_back(selectBtn->child(i));
        avatarBtn[i]->get<Button>()->onClick.addListener([this, i] { showPetRole(i); });
    }
}

void SelectPetPanel::onOpen() {
    holdBackKey([this] { closeTopmost(); });
    // Chapters count from 0 in the code and from 1 on the screen, so chapter 0 reads as 1.
    chapterText->text = concat("第", chapterLastTapped() + 1, "关");
    // Must be cleared before preselect: showPetRole toggles, so a pet left selected from the last
    // opening would be switched off instead of shown.
    selectPetNum = -1;
    showSelection();
    preselect();
    advanceTutorial();
}

void SelectPetPanel::onClose() {
    // Both prompts belong to the panel and go with it, so that the next opening starts without
    // them.
    beStrongTF->hide();
    downLoadPanel->hide();
}

void SelectPetPanel::closeTopmost() {
    // One press of the back key closes one layer. The panel itself goes only when neither prompt
    // is shown.
    if (downLoadPanel->isShown()) return SetCancelDataUpdate();
    if (beStrongTF->isShown()) return closeBeStrong();
    Back();
}

/// Mostly the pet chosen last; now and then one that the player does not have yet.
void SelectPetPanel::preselect() {
    constexpr int leastFirstPetLevel = 2;
    constexpr int oneTimeIn = 5;

    const Data& data = *Data::self;
    // Until the first pet reaches level 2 nothing is preselected, and the panel opens with the
    // selection empty.
    if (data.savePetLevels[0] < leastFirstPetLevel) return;
    if (Random::range(0, oneTimeIn) == 0) {
        // The search starts at the stored pet, or at 0 when that is -1, and runs upwards only. If
        // every pet from there on is owned, the stored one is selected below as usual.
        for (int i = std::max(data.saveEquipPetI, 0); i < Data::petCount; ++i) {
            if (data.savePetLevels[i] < 1) return showPetRole(i);
        }
    }
    showPetRole(data.saveEquipPetI);
}

void SelectPetPanel::showPetRole(int num) {
    Data& data = *Data::self;
    UiSound::select();
    // With pet 2 selected, a tap on 2 gives -1 and a tap on 1 gives 1. Passing -1 gives -1 in
    // either case.
    selectPetNum = num == selectPetNum ? -1 : num;
    showSelection();
    if (selectPetNum >= 0) data.SetPlaySpeakAC(UiMgr::self->petAudioClip[selectPetNum]);

    data.saveEquipPetI = selectPetNum;
    data.SetSaveData();
    advanceTutorial();
}

void SelectPetPanel::showSelection() {
    const bool hasPet = selectPetNum >= 0;
    petLevel = hasPet ? Data::self->savePetLevels[selectPetNum] : 0;
    for (const auto& part : {selectMask, peopertyTF, petSkill}) part->setActive(hasPet);
    allPetIma->setActive(!hasPet);
    summonBtn->setActive(hasPet && petLevel <= 0);
    // Read back after the summon button has been set, so exactly one of the two is active. Without
    // a pet that is the play button, because a run may start with none.
    goPlay->setActive(!summonBtn->isActive());
    // The last avatar has to go before the early return below, or it would stay on screen after
    // its pet is deselected.
    if (nowShowPet) nowShowPet->hide();
    if (!hasPet) return;

    nowShowPet = Avatars[selectPetNum];
    nowShowPet->show();
    selectMask->setPosition(avatarBtn[selectPetNum]->position());
    petSkill->getInChildren<Text>()->text = UiMgr::self->petSkills[selectPetNum];
    showStats();
}

/// The hero's stats as they would be with the selected pet one level higher.
void SelectPetPanel::showStats() const {
    enum { hp, attack, critical, defense };
    enum { weaponAttack, weaponCritical };

    Data& data = *Data::self;
    const UiMgr& ui = *UiMgr::self;
    const Data::SavePlayer& saved = data.curSavePlayer();

    UiMgr::BuffValues bonus = ui.getAllWingProperty(false);
    // All pets add to the bonus, not just the selected one. A selected pet at level 3 counts as
    // level 4, and one not yet owned, at 0, counts as level 1.
    for (int i = 0; i < Data::petCount; ++i) {
        const auto pet = ui.getPetProperty(i, data.savePetLevels[i] + (i == selectPetNum ? 1 : 0), true);
        std::ranges::transform(bonus, pet, bonus.begin(), std::plus());
    }
    const Player& body = *data.players[data.curPlayerI];
    const UiMgr::playerProperty& hero = ui.PlayerProperty[data.curPlayerI];
    const auto weapon = ui.getWeaponProperty(data.curPlayerI, saved.weaponI, saved.weaponsLevel, true);

    nhpText->text = concat(body.maxHpBase + saved.level * body.maxHpAddWithLevel + toInt(bonus[hp]));
    ndamageText->text = concat(toInt(weapon[weaponAttack] + bonus[attack]));
    ncriticalText->text = concat(toInt(weapon[weaponCritical] + bonus[critical]));
    ndefenseText->text = concat(toInt(hero.maxDefenseBase + hero.DefenseAddWithLevel * saved.level + bonus[defense]));
}

void SelectPetPanel::Summon() {
    UiSound::select();
    showSelection();
}

void SelectPetPanel::gamePlay() {
    // Kept in a member because the weakness prompt may come between: SureCapterIn later resumes
    // with startChapter, which reads it and does not test the strength again.
    selectLevel = chapterLastTapped();
    UiSound::confirm();
    if (isTooWeakFor(selectLevel)) return beStrongTF->show();
    startChapter();
}

void SelectPetPanel::startChapter() {
    if (!Capter::isOpen(selectLevel)) return UiMgr::self->tipPanel->SetTip("该关卡尚未开启");
    if (Data::self->updateGame->GetIsNeedDataUpdate(selectLevel)) return downLoadPanel->show();
    hide();
    // The map's own road: a boss chapter's price and the wing offer come before the run here too.
    UiMgr::self->capterPanel->capter->SelectChapterWithPet(selectLevel, selectPetNum);
}

void SelectPetPanel::beStrong() {
    UiMgr::self->WeaponUpPanelTF->showWeaponPanelNormal();
    hide();
    UiSound::click();
}

void SelectPetPanel::SureCapterIn() {
    // Closed first, since startChapter can end in a tip or the download prompt with this panel
    // still open.
    closeBeStrong();
    startChapter();
    UiSound::click();
}

void SelectPetPanel::SetToDataUpdate() {
    // The map's own road, which asks before it spends mobile data and shows how the download ends, there.
    hide();
    UiMgr::self->capterPanel->showProgress->DataUpdate();
}

void SelectPetPanel::Back() {
    UiSound::back();
    hide();
}

}  // namespace ember
