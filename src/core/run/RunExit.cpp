/*
 * Ends a run in one of two ways: through the empty level to another screen, or straight into the
 * same run again. Both begin with `stopRun`, which flags the run as over and cancels a load under
 * way. The handle kept in `Return` makes sure that one return runs at a time.
 */
#include "core/run/RunExit.h"

#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/pool/Pool.h"
#include "core/run/ChapterMgr.h"
#include "core/run/LoadPanel.h"
#include "core/state/Data.h"
#include "core/time/TimeScaleTool.h"
#include "core/ui/UiMgr.h"
#include "core/ui/UiSound.h"
#include "menus/heroes/SelectRolePanel.h"

namespace ember::RunExit {
namespace {

struct Return {
    Running running;
};

void hidePooledObjects() {
    Data::self->objectPool->SetHideAll();
    Data::self->uiPool->SetHideAll();
}

void hideHud() {
    if (UiMgr::self->gamePanel) UiMgr::self->gamePanel->hide();
}

void stopRun() {
    Data::self->isGameOver = true;
    ChapterMgr::self->cancelLoad();
    hidePooledObjects();
}

Sequence passThroughEmptyLevel(Action onCleared) {
    stopRun();
    const Ref<LoadPanel> screen = UiMgr::self->loadPanel;
    screen->show();
    co_await screen->StartLoadScene("Clear");
    // The HUD goes only after the empty level has loaded, and before `onCleared`, which may open
    // the next screen.
    hideHud();
    clearLeftovers();
    if (onCleared) onCleared();
}

void showHeroSelection() {
    UiMgr::self->selectRolePanel->showWithRandomHero();
    UiSound::menuMusic();
}

Running reload() {
    const Data& data = *Data::self;
    ChapterMgr& loader = *ChapterMgr::self;
    if (data.curChapterMode == ChapterMode::AttackEndless) return loader.SetLoadAttackEndlessChapter();
    if (data.curChapterMode != ChapterMode::InfiniteFight) return loader.SetLoadMainChapter(data.curChapterI);
    const int stage = data.savePureAttackProgress;
    // Read now, while the hero still exists, since `loadStage` gives that hero up on a restart.
    // Stage 19 asks for template 3, with 19 passed on for the enemy level.
    const int hp = Player::self ? Player::self->curHp : 0;
    return loader.SetLoadPureAttackScene(stage % ChapterMgr::pureAttackCycle, true, stage, hp);
}

}  // namespace

Running leave(Action onCleared) {
    Running& running = perGame<Return>().running;
    // A call during a running return starts nothing, and its `onCleared` is dropped. The sequence
    // runs on `ChapterMgr`, which survives the level change.
    if (running.isDone()) running = ChapterMgr::self->run(passThroughEmptyLevel(std::move(onCleared)));
    return running;
}

Running returnToMenus(Action onCleared, Action onArrived) {
    return leave([onCleared = std::move(onCleared), onArrived = std::move(onArrived)] {
        if (onCleared) onCleared();
        showHeroSelection();
        if (onArrived) onArrived();
    });
}

bool isLeaving() {
    return !perGame<Return>().running.isDone();
}

Running restart() {
    // A return under way wins over a restart, and the caller gets an empty handle.
    if (isLeaving()) return {};
    stopRun();
    hideHud();
    return ChapterMgr::self->enterRun(reload());
}

void clearLeftovers() {
    hidePooledObjects();
    TimeScaleTool::SetNormalTimeScale(1);
    // Sets the volume only; it does not start music that was stopped.
    Data::self->SetBgAudioVolume(Data::self->saveIsMusic ? 1 : 0);
}

}  // namespace ember::RunExit
