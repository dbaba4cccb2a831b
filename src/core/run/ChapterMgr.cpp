/*
 * Turns a request for a chapter, the endless mode or a pure-attack stage into a playable scene
 * with hero, pet and camera. The entry points first write what they know of the run into `Data`,
 * where the loading steps read it, and then hand a sequence to `startLoad`, which stops the load
 * before it. `loadLevel` replaces the open level, while `loadStage` places a template inside it.
 * `isRunReady_` turns true as the last step of a successful load, and `enterRun` relies on it and
 * on `loadNumber_` before showing the HUD.
 */
#include "core/run/ChapterMgr.h"

#include "battle/hero/Pet.h"
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/camera/CameraMgr.h"
#include "core/modes/AttackEndless.h"
#include "core/modes/PureAttackSceneData.h"
#include "core/pool/Pool.h"
#include "core/run/LoadPanel.h"
#include "core/run/RunExit.h"
#include "core/state/Data.h"
#include "core/ui/TipPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/scene/Registry.h"
#include "menus/title/StartPanel.h"
#include "services/download/BundleRules.h"

namespace ember {
namespace {

constexpr int trialPetChapterI = 2;

// The pure-attack chain lies high above whatever level is open, each stage far beyond the last.
constexpr double stageHeight = 1000, stageSpacing = 25000;
constexpr int firstStageEnemyLevelI = 2;
constexpr float stageEntrySpeedShare = 0.3F;
constexpr double stageEntryStepSeconds = 0.5, stageSettleSeconds = 1;

constexpr const char* loadFailedTip = "关卡加载失败，请检查网络后重试！";
constexpr std::string_view startPointName = "StartPoint";

/// A player without a pet borrows the last one for the chapter that teaches pets.
void choosePet(Data& data) {
    const bool isTrial =
        data.savePetI < 0 && data.curChapterI == trialPetChapterI && data.savePassChapterI < trialPetChapterI;
    // The loan touches `curPetI` alone. `savePetI` stays negative, so `Data::freeReviveNum` counts
    // no revives for a borrowed pet, and the next call outside the trial chapter ends the loan.
    data.curPetI = isTrial ? data.pets.count() - 1 : data.savePetI;
}

void createPet(const Data& data) {
    if (data.curPetI >= 0) copyOf(data.pets[data.curPetI]);
}

Ref<Player> createHero(const Data& data, const Vec3& at) {
    return copyOf(data.players[data.curPlayerI], at);
}

// Must pass before `SetInstantiateInitPrefab`, which uses the start point's position without
// checking that one was found. Only main chapters need it: the endless hero starts at the origin.
bool canStartIn(const std::string& level) {
    if (Data::self->curChapterMode != ChapterMode::Main || ChapterMgr::hasStartPoint(Object::roots())) return true;
    Console::error(concat("level ", level, " has no ", startPointName));
    return false;
}

}  // namespace

REGISTER_COMPONENT(ChapterMgr)

bool ChapterMgr::hasStartPoint(const std::vector<Object*>& trees) {
    // An inactive or destroyed object rules out its whole subtree, so a start point below a
    // disabled parent does not count.
    return std::ranges::any_of(trees, [](const Object* tree) {
        if (!tree->isActive() || tree->isDestroyed()) return false;
        return tree->name == startPointName || hasStartPoint(tree->children());
    });
}

void ChapterMgr::onCreate() {
    self = this;
    // The load sequences run on this component, as does the one of `RunExit::leave`, and they have
    // to outlive the level that they replace.
    object().keepAcrossLevels();
}

void ChapterMgr::onStart() {
    if (Data::self->build.isDirectStart) startLoad(directStart());
}

/// The first scene holds the menus and no level to play, so the first chapter's level is opened, and then played as
/// the open level, with only the start of a run that the switch asks for.
Sequence ChapterMgr::directStart() {
    Data& data = *Data::self;
    const Ref<LoadPanel> screen = UiMgr::self->loadPanel;
    screen->show();
    co_await screen->StartLoadScene(mainChapters[0].sceneName);
    if (screen->hasFailed() || !canStartIn(mainChapters[0].sceneName)) {
        UiMgr::self->tipPanel->SetTip(loadFailedTip);
        co_return;
    }
    data.curAttackModeEnemyNum = 0;
    data.curVipReviveNum = data.freeReviveNum();
    // Sets the chapter and enemy level before anything is created: `choosePet` reads the chapter
    // to decide on the trial pet.
    selectChapter(0);
    SetInstantiateInitPrefab();
    if (UiMgr::self->startPanel) UiMgr::self->startPanel->hide();
    UiMgr::self->gamePanel->show();
    isRunReady_ = true;
}

Running ChapterMgr::SetLoadMainChapter(int chapterI) {
    const Data& data = *Data::self;
    // With `minNeedUpdateChapterI` at 10, chapters 0 to 9 load at once, and chapter 10 and later
    // wait for the bundle first, provided that `isWWW` is on.
    return loadMainChapter(chapterI, data.build.isWWW && chapterI >= data.minNeedUpdateChapterI);
}

Running ChapterMgr::SetLoadMainChapter1(int chapterI) {
    return loadMainChapter(chapterI, false);
}

Running ChapterMgr::loadMainChapter(int chapterI, bool isBundleNeeded) {
    selectChapter(chapterI);
    UiMgr::self->isFromChapterSelect = false;
    Data::self->isInMainAttack = true;
    // Has to be set before the load runs, since `canStartIn`, `loadLevel` and
    // `SetInstantiateInitPrefab` all branch on the mode.
    Data::self->curChapterMode = ChapterMode::Main;
    return startLoad(loadLevel(mainChapters[chapterI].sceneName, isBundleNeeded));
}

Running ChapterMgr::SetLoadAttackEndlessChapter() {
    Data& data = *Data::self;
    UiMgr::self->isFromChapterSelect = false;
    data.curChapterMode = ChapterMode::AttackEndless;
    data.curChapterI = Data::noChapterI;
    // Turns the best score back into waves and uses that as the enemy level, which `Data` caps at
    // 4: a score of 1 gives 3, and a score of 2 gives 6, cut to 4.
    data.CurEnemyLevelI(data.saveAttackEndlessConvertWaveNum * Data::CONVERT_WAVE_DIVISOR);
    return startLoad(loadLevel("AttackEndless", false));
}

Running ChapterMgr::SetLoadPureAttackScene(int progress, bool isRestart, int realProgress, int Hp) {
    Data& data = *Data::self;
    UiMgr::self->isFromWingSelect = true;
    data.curChapterI = Data::noChapterI;
    // The HUD opens before this load ends, and lays itself out by the game mode.
    data.curGameMode = GameMode::Run;
    // The enemy level rises by one per full cycle of templates: progress 0 to 7 gives 2, 8 to 15
    // gives 3, and from 16 on the cap of 4 holds. A negative `realProgress` leaves the level as it
    // is.
    if (realProgress >= 0) data.CurEnemyLevelI(firstStageEnemyLevelI + realProgress / pureAttackCycle);
    return startLoad(loadStage(progress, isRestart, Hp));
}

void ChapterMgr::selectChapter(int chapterI) {
    const Chapter& chapter = mainChapters[chapterI];
    Data::self->curChapterI = chapterI;
    Data::self->CurEnemyLevelI(chapter.enemyLevelI);
    Data::self->isBossChapter = chapter.isBoss;
}

Running ChapterMgr::startLoad(Sequence load) {
    cancelLoad();
    return load_ = run(std::move(load));
}

void ChapterMgr::cancelLoad() {
    isRunReady_ = false;
    // Makes every waiter of an earlier load stale, even when a later load has set `isRunReady_`
    // again by the time that waiter resumes.
    ++loadNumber_;
    load_.stop();
}

Running ChapterMgr::enterRun(Running load, Action onEntered) {
    // Takes the number as it is now, so call this directly after the entry point that returned
    // `load`. If another load starts in between, the waiter would carry the newer number.
    return run(showHudAfter(load, loadNumber_, std::move(onEntered)));
}

Sequence ChapterMgr::showHudAfter(Running load, int loadNumber, Action onEntered) {
    co_await load;
    // The flag alone is not enough. If load 4 is replaced by load 5 and load 5 is ready when the
    // waiter of 4 resumes, only the differing numbers keep it from showing the HUD and calling its
    // own callback.
    if (!isRunReady_ || loadNumber != loadNumber_) co_return;
    UiMgr::self->gamePanel->show();
    if (onEntered) onEntered();
}

Sequence ChapterMgr::loadLevel(std::string level, bool isBundleNeeded) {
    Data& data = *Data::self;
    const Ref<LoadPanel> screen = UiMgr::self->loadPanel;
    screen->show();
    if (isBundleNeeded) {
        const auto fetch = BundleRules::fetch();
        co_await until([fetch] { return fetch->isDone; });
        // The outcome is not examined here. A chapter that the bundle did not bring shows up
        // below, as a failed load or a missing start point.
        BundleRules::settle(*fetch);
    }
    co_await screen->StartLoadScene(level);
    if (screen->hasFailed() || !canStartIn(level)) {
        RunExit::returnToMenus({}, [] { UiMgr::self->tipPanel->SetTip(loadFailedTip); });
        co_return;
    }
    RunExit::clearLeftovers();
    // Comes before the hero is created, so that the run begins with cleared counters and
    // `isGameOver`, which `RunExit` sets on the way out, is false again.
    data.SetInitData();
    data.curGameMode = data.curChapterMode == ChapterMode::AttackEndless ? GameMode::RunAttack : GameMode::Run;
    SetInstantiateInitPrefab();
    isRunReady_ = true;
}

void ChapterMgr::SetInstantiateInitPrefab() {
    Data& data = *Data::self;
    const bool isMain = data.curChapterMode == ChapterMode::Main;
    choosePet(data);  // first, since the hero takes its pet's bonuses as it is made
    const Ref<Player> hero = createHero(data, isMain ? Object::find(startPointName)->position() : Vec3::zero);
    isMain ? hero->SetGameStartState() : hero->SetAttackStartState();
    createPet(data);

    if (data.curChapterMode != ChapterMode::AttackEndless) return;
    copyOf(attackEndlessPrefab);
    // The endless mode makes its own copy of the follow rig, and the hero must exist by then for
    // the camera to cut to it.
    copyOf(data.cameraMgr)->cutTo(hero->object());
}

Sequence ChapterMgr::loadStage(int progress, bool isRestart, int hp) {
    // Going on to the next stage skips this block: the hero is kept and moved, and the old stage
    // is not removed here. A restart gives up both, and its `hp` was read by the caller
    // beforehand.
    if (isRestart) {
        if (Player::self) Pool::SetRecycleOrDestroy(Player::self->object());
        Pool::SetRecycleOrDestroy(stage_);
        RunExit::clearLeftovers();
    }
    LoadPureAttackScene(progress);
    co_await seconds(stageEntryStepSeconds);
    co_await SetInstantiatePureAttackPrefab(isRestart, hp);
    Data::self->SetInitData();
    Data::self->curGameMode = GameMode::Run;
    co_await seconds(stageSettleSeconds);
    // Two seconds of waiting lie between placing the stage and this line: 0.5 here, 0.5 while the
    // hero enters, and 1 to settle.
    isRunReady_ = true;
}

void ChapterMgr::LoadPureAttackScene(int progress) {
    // The place follows the saved progress, whereas the template follows `progress`. Saved
    // progress 0 puts the stage at z 25000 and 8 at z 225000, so a template that comes round again
    // does not land on its earlier copy.
    const Vec3 at{0, stageHeight, stageSpacing * (Data::self->savePureAttackProgress + 1.0)};
    // `stage_` has to be replaced before the camera is aimed, because `stagePoint` searches only
    // below it.
    stage_ = pureAttackSceneData->scenes[progress].prefab->copyAt(at);
    CameraFocusStart();
}

void ChapterMgr::CameraFocusStart() {
    CameraMgr& rig = CameraMgr::showOrCreate();
    rig.SetFollowTarget(nullptr);
    rig.SetLookPosition(stagePoint("StartFocusPoint"));
}

// `loadStage` passes its `isRestart` as `isPetSpawn`. True allows `leftHp` to be restored and
// keeps this method from creating a pet; false creates one if none is there.
Sequence ChapterMgr::SetInstantiatePureAttackPrefab(bool isPetSpawn, int leftHp) {
    Data& data = *Data::self;
    const bool isChain = data.curChapterMode == ChapterMode::InfiniteFight;
    choosePet(data);
    UiMgr::self->gamePanel->show();
    UiMgr::self->gamePanel->showCarnege();

    if (Player::self) {
        Player::self->object().setPosition(stagePoint("StartPoint"));
    } else {
        createHero(data, isChain ? stagePoint("StartPoint") : Vec3::zero);
        // Applies to a newly created hero alone. With `leftHp` at 0, as when no hero was left to
        // read it from, the new hero keeps the hp it was made with.
        if (isPetSpawn && leftHp > 0) Player::self->curHp = leftHp;
    }
    // The hero enters at 30 percent of its speed, so 10 becomes 3, and gets the full speed back
    // after the half-second wait.
    Player::self->curMoveSpeed = stageEntrySpeedShare * Player::self->moveSpeed;
    co_await seconds(stageEntryStepSeconds);

    isChain ? Player::self->SetGameStartState() : Player::self->SetAttackStartState();
    if (!isPetSpawn && !Pet::self) createPet(data);
    Player::self->curMoveSpeed = Player::self->moveSpeed;
    if (CameraMgr::self) CameraMgr::self->hide();
}

/// The stage just left lingers for a moment with points of the same names, so only the newest is searched.
Vec3 ChapterMgr::stagePoint(std::string_view name) const {
    for (const Ref<Object>& point : Object::findAll(name)) {
        if (point->isUnder(*stage_)) return point->position();
    }
    fail("the stage has no " + std::string(name));
}

}  // namespace ember
