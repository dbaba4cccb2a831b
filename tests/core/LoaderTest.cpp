/*
 * Checks how runs are loaded, started, refused and abandoned. A load goes on over many frames
 * behind the loading screen, so the tests look at it midway, let it finish, make it fail or leave
 * it early. Saved preferences and build options are set before the game starts, since they decide
 * how it opens.
 */
#include "battle/hero/Pet.h"
#include "core/RunTest.h"
#include "core/run/RunExit.h"
#include "core/ui/UiMgr.h"

namespace ember {
namespace {

using LoaderTest = RunTest;

TEST_F(LoaderTest, ARunStartsBehindTheLoadingScreenWithNothingLeftOfTheLast) {
    game.start();
    Data& data = *Data::self;
    // These flags are left as a finished run might leave them, so finding them false afterwards
    // proves that the load resets them.
    data.isCoinGain = data.isPlayer2Skill4Release = data.isGameWin = data.isGameOver = true;
    data.saveIsVip2 = data.saveIsVip3 = true;
    const Running load = ChapterMgr::self->SetLoadMainChapter(1);
    game.frames(60);
    EXPECT_TRUE(game.sees("小提示："));
    // A second into the load the hint is on the screen and no hero exists yet.
    EXPECT_FALSE(game.state().hero);

    ASSERT_TRUE(game.waitFor([&] { return load.isDone(); }));
    EXPECT_FALSE(game.isShown("LoadPanel"));
    EXPECT_EQ(game.state().level, ChapterMgr::self->mainChapters[1].sceneName);
    EXPECT_NEAR(heroZ(), Object::find("StartPoint")->position().z, 0.01);
    EXPECT_FALSE(data.isCoinGain || data.isPlayer2Skill4Release || data.isGameWin || data.isGameOver);
    EXPECT_EQ(data.curVipReviveNum, 1);
}

TEST_F(LoaderTest, ALevelThatCannotBeLoadedOrStartedLeadsBackToHeroSelection) {
    // The empty level opens, but has nowhere for a hero to start.
    for (const char* level : {"NoSuchLevel", "Clear"}) {
        game.restart();
        Data::self->SetSaveData();
        game.frames();
        // The progress is saved first and then copied, so the comparison below shows whether the
        // failed start changed chapters, coins or missions.
        const Json before = game.prefs();

        ChapterMgr::self->mainChapters[0].sceneName = level;
        // The failure is both thrown to the caller and reported on the screen, and either one
        // missing fails the test.
        EXPECT_THROW(game.chapter(0), std::exception);
        ASSERT_TRUE(game.waitFor([&] { return game.sees("加载失败"); })) << level;
        EXPECT_TRUE(UiMgr::self->selectRolePanel && game.state().page == static_cast<int>(LogUiPos::SelectRole));
        EXPECT_FALSE(game.isShown("LoadPanel") || game.isShown("GamePanel") || game.state().hero) << level;
        for (const char* key : {"PassChapterI", "Coin", "Missions0"}) EXPECT_EQ(game.prefs()[key], before[key]);
    }
}

TEST_F(LoaderTest, TheDirectStartPlaysTheFirstChapterWithoutTheMenus) {
    game.options.set("Data.build.isDirectStart", true);
    game.options.prefs.set("IsVip2", 1);
    game.start();
    ASSERT_TRUE(game.waitFor([this] { return Player::self && game.isShown("GamePanel"); }));
    EXPECT_EQ(game.state().level, ChapterMgr::self->mainChapters[0].sceneName);
    EXPECT_FALSE(game.isShown("Start.StartPanel") || game.isShown("LoadPanel"));
    EXPECT_NEAR(heroZ(), Object::find("StartPoint")->position().z, 0.01);
    EXPECT_EQ(Data::self->curChapterI, 0);
    EXPECT_EQ(Data::self->curVipReviveNum, 1);
}

TEST_F(LoaderTest, ThePetChapterLendsAPetOnlyUntilItIsPassed) {
    game.options.prefs.set("PassChapterI", 1);
    game.start();
    game.chapter(2);
    EXPECT_TRUE(Pet::self);
    // The pet is in play while the save still owns none, which is what makes it a loan.
    EXPECT_EQ(Data::self->savePetI, -1);

    // Marking chapter 2 as passed is the only change between the two entries, so the pet's absence
    // follows from it.
    Data::self->savePassChapterI = 2;
    game.chapter(2);
    EXPECT_FALSE(Pet::self);
}

TEST_F(LoaderTest, AStageOpensInRunModeAndLeavingCancelsItsLoad) {
    game.start();
    Data& data = *Data::self;
    data.curChapterMode = ChapterMode::InfiniteFight;
    // The three delays cut the load off at different stages of its progress.
    for (const double secondsIn : {0.2, 0.7, 1.5}) {
        // The mode is set back to RunAttack in each round, so that Run afterwards can only come
        // from opening the stage.
        data.curGameMode = GameMode::RunAttack;
        ChapterMgr::self->enterRun(ChapterMgr::self->SetLoadPureAttackScene(0, false, 0, 0));
        EXPECT_EQ(data.curGameMode, GameMode::Run);
        game.seconds(secondsIn);
        RunExit::leave();
        // Four more seconds give a load that was not cancelled time to bring in its hero and panel
        // late.
        game.seconds(4);
        EXPECT_FALSE(game.state().hero) << secondsIn;
        EXPECT_FALSE(game.isShown("GamePanel")) << secondsIn;
    }
}

}  // namespace
}  // namespace ember
