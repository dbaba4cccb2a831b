// The bot plays each kind of level from its start to its end, by touches alone.
#include "core/RunTest.h"
#include "core/modes/AttackEndless.h"
#include "core/run/RunExit.h"
#include "engine/base/Clock.h"

namespace ember {
namespace {

// Limits for autoplay are counted in clock steps, so seconds are multiplied by the steps in one
// second.
constexpr int fiveMinutes = 5 * 60 * Clock::stepsPerSecond;
constexpr int fourMinutes = 4 * 60 * Clock::stepsPerSecond;

class LongPlayThrough : public RunTest {
protected:
    // Call this after the start, since it writes to the live Data. Subtracting one keeps the last
    // level of a weapon with that weapon: at five levels each, level 25 gives (25 - 1) / 5 = 4,
    // and level 16 gives 3.
    static void raiseHero(int level, int weaponsLevel) {
        Data::self->savePlayers[0] = {level, weaponsLevel, (weaponsLevel - 1) / Data::levelsPerWeapon};
    }
};

TEST_F(LongPlayThrough, TheFirstThreeChaptersFromAnEmptySave) {
    // Replaces the passed chapters that RunTest sets, so the tutorials are played too.
    game.options.prefs = Json::object();
    game.start();
    for (int chapterI = 0; chapterI < 3; ++chapterI) {
        game.chapter(chapterI);
        ASSERT_EQ(game.autoplay(fiveMinutes), Outcome::Won) << chapterI;
        EXPECT_FALSE(game.state().teaching) << chapterI;
        // The save may be written a little after the win, so the test waits for it before going on
        // to the next chapter.
        EXPECT_TRUE(game.waitFor([&] { return game.prefs()["PassChapterI"] == Json(chapterI); }));
    }
}

TEST_F(LongPlayThrough, EveryBoss) {
    game.start();
    raiseHero(50, 25);
    for (int chapterI = 0; chapterI < Data::mainChapterCount; ++chapterI) {
        if (!ChapterMgr::self->mainChapters[chapterI].isBoss) continue;
        game.chapter(chapterI);
        EXPECT_EQ(game.autoplay(fiveMinutes), Outcome::Won) << chapterI;
    }
}

TEST_F(LongPlayThrough, TheEndlessModeUpToItsFirstBoss) {
    game.start();
    raiseHero(20, 10);
    game.endless();
    // The enemy level reaches 1 once the first boss has been beaten.
    ASSERT_TRUE(game.autoplayUntil([] { return Data::self->curEnemyLevelI() == 1; }));
    EXPECT_GT(Data::self->curAttackEndless->curGainDiamondNum, 0);
}

TEST_F(LongPlayThrough, ThreeStagesWithARestartAmongThem) {
    game.start();
    raiseHero(30, 16);
    game.stages();
    ASSERT_TRUE(
        game.autoplayUntil([&] { return Data::self->savePureAttackProgress == 1 && game.state().enemies > 0; }));
    // The restart comes in the middle of a fight in the second stage, and the progress made so far
    // has to outlast it for the run to reach 3.
    const Running restart = RunExit::restart();
    ASSERT_TRUE(game.waitFor([&] { return restart.isDone(); }));
    EXPECT_TRUE(game.autoplayUntil([] { return Data::self->savePureAttackProgress == 3; }));
}

TEST_F(LongPlayThrough, EveryHeroFinishesEveryCoinChapterInOneToThreeMinutes) {
    game.start();
    for (int heroI = 0; heroI < Data::heroCount; ++heroI) {
        Data::self->curPlayerI = heroI;
        for (int chapterI = Data::mainChapterCount; chapterI < Data::mainChapterCount + Data::coinChapterCount;
             ++chapterI) {
            game.chapter(chapterI);
            // Makes sure the chosen hero is the one playing, or the times below would be credited
            // to the wrong one.
            ASSERT_EQ(Player::self->id, heroI);
            const double start = Clock::time();
            // The limit of 240 seconds lies above the 180 allowed, so a slow win is reported with
            // its time and not merely as a run that didn't finish.
            ASSERT_EQ(game.autoplay(fourMinutes), Outcome::Won) << "hero " << heroI << ", chapter " << chapterI;
            const double seconds = Clock::time() - start;
            EXPECT_GE(seconds, 60) << chapterI;
            EXPECT_LE(seconds, 180) << chapterI;
        }
    }
    EXPECT_EQ(game.errors(), 0);
}

}  // namespace
}  // namespace ember
