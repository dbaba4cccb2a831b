/*
 * Leads from the saved progress to a map of open chapters, and from a tap to the run. Init fills
 * the button table once, and the other methods rely on it; onEnable then redraws the progress at
 * each showing. A tap passes through askBeforeRun, which may put a download, the boss dialog or an
 * offer in between, and the road ends in goIntoLevel. Since such a question is answered later,
 * selectLevel and petForRun_ carry the choice across it.
 */
#include "menus/chapters/Capter.h"

#include <algorithm>
#include <utility>

#include "battle/tutorial/TeachPanel.h"
#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "core/tools/Tool.h"
#include "core/ui/TipMessage.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "menus/chapters/BossChapter.h"
#include "menus/chapters/CapterPanel.h"
#include "services/download/ShowProgress.h"
#include "services/download/UpdateGame.h"
#include "store/offers/OneVipPanel.h"

namespace ember {

REGISTER_COMPONENT_AS(Capter, "CapterPanel.Capter")

namespace {

bool isBoss(int chapterI) {
    return ChapterMgr::self->mainChapters[chapterI].isBoss;
}

// One past the highest chapter won, held within the list: -1, for nothing won, gives 0, and with
// the last chapter won it stays at the last.
int lastOpenChapterI() {
    return std::min(Data::self->savePassChapterI + 1, Data::mainChapterCount - 1);
}

void forgetNewChapter() {
    Data::self->saveIsShowNewChapter = false;
    Data::self->SetSaveData();
}

// Keeps the button's animator, if it has one, from working against the tweens that take over its
// scale.
void holdStill(const Object& button) {
    if (const auto animator = button.get<Animator>()) animator->setEnabled(false);
}

}  // namespace

void Capter::Init() {
    for (int i = 0; i < capterRTF->childCount(); ++i) {
        if (isBoss(i)) {
            replaceWithBossButton(i);
        } else {
            drawNumber(i);
        }
    }
    // Comes after the replacements, because binding stores each button and adds its listener; a
    // plain button bound earlier would leave the table pointing at a destroyed object.
    bindButtons(0);
    selectLevel = lastOpenChapterI();  // for the pet choice, until one is tapped
}

void Capter::replaceWithBossButton(int chapterI) const {
    Object& plain = buttonIn(chapterI)->object();
    const Ref<Object> boss = bossCapterBtn->copy(plain.parent());
    boss->name = "capBtn";
    boss->setSiblingIndex(plain.siblingIndex());
    boss->setPosition(plain.position());
    boss->findChild("Num")->hide();
    // Destroyed last, since the copy takes its parent, index and position from it.
    plain.destroy();
}

bool Capter::isOpen(int chapterI) {
    return chapterI >= 0 && chapterI <= lastOpenChapterI();
}

void Capter::onEnable() {
    const Data& data = *Data::self;
    const int passed = data.savePassChapterI;
    capterBtnLight->hide();
    // Before the first win no entry is opened or lit here.
    if (passed < 0) return;

    for (int i = 0; i <= passed; ++i) showPlayable(i, data.saveMissions[i]);

    const int next = passed + 1;
    // After the last chapter is won, next lies past the end of the table and must not be looked
    // up.
    if (!isOpen(next)) return;
    ShowChapterBtnTF = capter[next]->object();
    // The second chapter opens plainly, since passed is then 0; the reveal starts with the third.
    if (passed > 0 && data.saveIsShowNewChapter) {
        run(reveal(next));
        // Clearing the flag does not wait for the reveal to end. Once it is cleared, the next
        // visit opens the chapter plainly.
        Tool::SetCoroutine(*UiMgr::self, forgetNewChapter, 0);
    } else {
        open(next);
        highlight(next);
    }
}

void Capter::onDisable() {
    ChapterList::onDisable();
    petForRun_.reset();
    showProgress = false;
    showProgressNum = 0;
    if (!ShowChapterBtnTF) return;
    // A killed tween leaves the button at whatever scale it had reached, so the scale is put back
    // by hand.
    Tween::killAll(ShowChapterBtnTF);
    ShowChapterBtnTF->setLocalScale(Vec3::one);
}

// With five dots and the default times, the dots light from 0.3 s to 1.5 s, the button opens at
// 1.8 s and the highlight starts at 2.0 s.
Sequence Capter::reveal(int chapterI) {
    showProgress = true;
    for (const auto& dot : dotsOf(chapterI)) {
        co_await seconds(showIntervalTime);
        dot->sprite = circle;
        pulse(dot->object());
        ++showProgressNum;
    }
    showProgress = false;

    co_await seconds(showIntervalTime);
    showOpenSprite(chapterI);
    holdStill(*ShowChapterBtnTF);
    pulse(ShowChapterBtnTF);
    // Lets the pulse finish, up and back; highlight kills the button's tweens and would cut it
    // short.
    co_await seconds(2 * lightIntervalTime);
    highlight(chapterI);
}

void Capter::pulse(Ref<Object> target) const {
    constexpr double peak = 1.5;
    Tween::scale(target, Vec3::one * peak, lightIntervalTime).loops(2, LoopType::Yoyo);
}

void Capter::highlight(int chapterI) const {
    constexpr double peak = 1.2;
    constexpr double pulsesPerBreath = 6;
    constexpr Vec3 glowOffset{0, 0, -60};

    holdStill(*ShowChapterBtnTF);
    // Ends a pulse or an earlier breath before the endless one starts, so that two tweens do not
    // fight over the scale. With the default time, the new one takes 0.6 s up to 1.2 and 0.6 s
    // back.
    Tween::killAll(ShowChapterBtnTF);
    ShowChapterBtnTF->setLocalScale(Vec3::one);
    Tween::scale(ShowChapterBtnTF, Vec3::one * peak, pulsesPerBreath * lightIntervalTime)
        .loops(Tween::forever, LoopType::Yoyo);
    // The reveal does not go through open, so its button is made tappable here.
    capter[chapterI]->interactable = true;

    // In the entry, and not beside the button, which a tutorial may have lifted.
    capterBtnLight->setParent(capterRTF->child(chapterI));
    capterBtnLight->setSiblingIndex(0);
    capterBtnLight->setPosition(ShowChapterBtnTF->position() + glowOffset);
    capterBtnLight->show();
}

void Capter::showMapAt(int chapterI) {
    constexpr int firstScrolledTo = 2;
    UiMgr::self->capterPanel->show();
    shownAtI_ = chapterI;
    // For the first two chapters the list is left where it stands.
    if (chapterI >= firstScrolledTo) capterFaRTF->centreOn(capter[chapterI]->object());
}

void Capter::keepClearOf(double coveredFromX) {
    constexpr double margin = 16;
    // Before showMapAt has run, the index is -1 and there is no button to keep clear.
    if (!capter.has(shownAtI_)) return;
    const Box button = Rect::of(capter[shownAtI_]->object()).worldBox();
    // With the cover starting at 300 and the button ending at 350, the overlap is 350 + 16 - 300 =
    // 66, and the list moves 66 to the left. A button wholly past the list's right edge is left
    // alone.
    const double overlap = button.max.x + margin - coveredFromX;
    if (overlap > 0 && button.min.x < Rect::of(capterFaRTF->object()).worldBox().max.x) capterFaRTF->scrollBy(-overlap);
}

void Capter::goSelectChapter() {
    showMapAt(lastOpenChapterI());
}

void Capter::goBossChapter() {
    int chapterI = lastOpenChapterI();
    while (chapterI >= 0 && !isBoss(chapterI)) --chapterI;
    if (chapterI >= 0) {
        showMapAt(chapterI);
        return SelectChapter(chapterI);
    }
    // None is open yet: the player sees the one to reach, and no run starts that gives nothing of what they lack.
    // A lesson left on a screen that this road passed by would hold the map's back button.
    TeachPanel& tutorial = *UiMgr::self->teachPanel;
    if (tutorial.isTeaching) tutorial.end();
    int firstBossI = 0;
    while (firstBossI < Data::mainChapterCount && !isBoss(firstBossI)) ++firstBossI;
    showMapAt(firstBossI < Data::mainChapterCount ? firstBossI : lastOpenChapterI());
}

void Capter::SelectChapter(int level) {
    // Drops a pet picked for an earlier choice that never became a run, so that a plain tap does
    // not bring it along.
    petForRun_.reset();
    askBeforeRun(level);
    UiSound::click();
    advanceMapTutorials();
}

void Capter::SelectChapterWithPet(int level, int petI) {
    petForRun_ = petI;
    askBeforeRun(level);
}

void Capter::askBeforeRun(int level) {
    const Data& data = *Data::self;
    UiMgr& ui = *UiMgr::self;
    selectLevel = level;
    // The order matters, as the first case that applies is the one asked: a chapter that lacks its
    // data asks for the download even if it is a boss.
    if (data.updateGame->GetIsNeedDataUpdate(level)) {
        ui.tipMessage->showDownLoadTips("本关需要下载新的资源包才可以游戏，是否立刻下载?",
                                        [] { UiMgr::self->capterPanel->showProgress->DataUpdate(); });
    } else if (isBoss(level)) {
        ui.capterPanel->bossChapter->OpenBossPanel(level);
    } else if (data.savePayNum <= 0 && data.savePassChapterI > 1 && ui.isShowBannerVIP0) {
        // Reached with savePayNum at 0 or less and at least three chapters won. The run is handed
        // over as a callback instead of being started here.
        ui.oneVipPanel->showOneVip(true, [this] { goIntoLevel(); });
    } else {
        goIntoLevel();
    }
}

void Capter::goIntoLevel() {
    // Taken before the panel is hidden, because onDisable forgets the choice. The exchange also
    // empties it, so the next run does not inherit the pet.
    if (petForRun_) Data::self->savePetI = *std::exchange(petForRun_, std::nullopt);
    UiMgr::self->capterPanel->hide();
    StartSelectChapter(selectLevel);
}

void Capter::StartSelectChapter(int level) {
    enterRun(ChapterMgr::self->SetLoadMainChapter(level));
}

}  // namespace ember
