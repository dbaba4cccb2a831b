// Whole runs, played by the bot with touches alone.
#include <set>

#include "battle/tutorial/TeachPanel.h"
#include "core/RunTest.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Clock.h"

namespace ember {
namespace {

using enum Player::StateType;

// Shares the step limit, the gear and the win check of the tests below, which put the game in a
// certain state and then leave the touches to the bot.
class LongPlay : public RunTest {
protected:
    // The limit is counted in clock steps and stands for five minutes of play, so a run that hangs
    // ends with an outcome the tests do not expect.
    Outcome playOn() { return game.autoplay(5 * 60 * Clock::stepsPerSecond); }

    /// Gives the current hero about what a player has who meets enemies of that level.
    static void equipFor(int enemyLevelI) {
        // The whole record is replaced, so upgrades from an earlier chapter do not add up. Enemy
        // level 2 gives hero level 22 and weapon 2, with a weapon level two past the start of that
        // weapon's range.
        Data::self->curSavePlayer() = {.level = 2 + 10 * enemyLevelI,
                                       .weaponsLevel = 2 + Data::levelsPerWeapon * enemyLevelI,
                                       .weaponI = enemyLevelI};
    }

    // Serves as the stop condition where a test must also note something at each look, which
    // playOn() leaves no room for.
    static bool isWon() { return UiMgr::self->GameWinPanelTF->isShown(); }
};

TEST_F(LongPlay, ANewPlayerFollowsTheHandThroughTheFirstThreeChapters) {
    using enum TeachPanel::TeachEnum;
    game.options.prefs = Json::object();
    game.start();
    std::set<TeachPanel::TeachEnum> lessons;
    for (int chapterI = 0; chapterI < 3; ++chapterI) {
        game.chapter(chapterI);
        // The condition does two jobs: it collects the lesson on show while the panel has a
        // target, and it ends the run at the win panel.
        ASSERT_TRUE(game.autoplayUntil([&] {
            if (UiMgr::self->teachPanel->target()) lessons.insert(UiMgr::self->teachPanel->curTeachEnum);
            return isWon();
        })) << chapterI;
        EXPECT_EQ(Data::self->savePassChapterI, chapterI);
        EXPECT_TRUE(Data::self->saveIsSkills[chapterI]);
    }
    // A superset is asked for, so further lessons may turn up without failing the test.
    EXPECT_THAT(lessons, testing::IsSupersetOf({Game, Skill0, Skill1, Pet}));
}

TEST_F(LongPlay, EachHeroWinsInEitherHandLayout) {
    game.start();
    for (int heroI = 0; heroI < Data::heroCount; ++heroI) {
        Data::self->unlockHero(heroI);
        // Hero 1 alone plays left-handed, which swaps what the jump and attack buttons do; the
        // others cover the right-handed layout.
        Data::self->saveIsLeftHand = heroI == 1;
        Data::self->curPlayerI = heroI;
        game.chapter(1);
        ASSERT_EQ(Player::self->id, heroI);
        EXPECT_EQ(playOn(), Outcome::Won) << heroI;
    }
}

TEST_F(LongPlay, AHeroWhoDoesNothingDies) {
    game.start();
    game.chapter(1);
    // waitFor() lets the game run without the bot. The bot's turn comes after the death and must
    // report it at once as the outcome.
    ASSERT_TRUE(game.waitFor([] { return Player::self->isDead; }, 600));
    EXPECT_EQ(playOn(), Outcome::Dead);
}

TEST_F(LongPlay, TheSameSeedGivesTheSameRunAndAnotherDoesNot) {
    // Each run has a Session of its own. Its errors are added to the caller's count before it goes
    // out of scope, since they could not be asked for afterwards.
    const auto record = [](std::uint64_t seed, int& errors) {
        Session session;
        session.options.seed = seed;
        session.options.prefs.set("PassChapterI", 5);
        session.start();
        session.chapter(1);
        std::vector<std::tuple<double, double, int, int>> steps;
        EXPECT_TRUE(session.autoplayUntil([&] {
            steps.emplace_back(heroZ(), Player::self->position().y, Player::self->curHp, Data::self->saveCoin);
            return isWon();
        }));
        errors += session.errors();
        return steps;
    };
    int errors = 0;
    const auto first = record(7, errors);
    // The doubles are compared exactly, with no tolerance: one differing position, life or coin
    // count at any look fails the test.
    EXPECT_TRUE(record(7, errors) == first);
    EXPECT_FALSE(record(8, errors) == first);
    EXPECT_EQ(errors, 0);
}

TEST_F(LongPlay, RidesClimbsAndJumpsTheWholeCourseUnhurt) {
    startLevel("test/Course");
    std::set<Player::StateType> states;
    ASSERT_TRUE(game.autoplayUntil([&] {
        states.insert(Player::self->curStateType);
        return isWon();
    }));
    // Reaching the end is not enough: the hero must have been seen in each of these states on the
    // way.
    EXPECT_THAT(states, testing::IsSupersetOf({OnRope, RollLoop, Bump, HoldWall, Roll}));
    EXPECT_EQ(Player::self->curHp, Player::self->maxHp);
}

TEST_F(LongPlay, GoesOnToWinAfterFallingIntoAPit) {
    startLevel("test/Course");
    // Nobody steers here, so the hero loses life at the first pit. The bot then takes over while
    // control is still withheld and has to wait for it.
    ASSERT_TRUE(game.waitFor([] { return Player::self->curHp < Player::self->maxHp; }, 60));
    EXPECT_TRUE(Player::self->curIsDisControl);
    EXPECT_EQ(playOn(), Outcome::Won);
}

TEST_F(LongPlay, BeatsEveryBoss) {
    game.start();
    for (int chapterI = 0; chapterI < Data::mainChapterCount; ++chapterI) {
        const ChapterMgr::Chapter& chapter = ChapterMgr::self->mainChapters[chapterI];
        if (!chapter.isBoss) continue;
        equipFor(chapter.enemyLevelI);
        // Refilled for each boss, so shields spent on one fight do not weaken the hero in the
        // next.
        Data::self->saveShieldNum = 3;
        game.chapter(chapterI);
        EXPECT_EQ(playOn(), Outcome::Won) << chapter.sceneName;
    }
}

TEST_F(LongPlay, ComesBackFromAFlySectionAndFromACoinChapter) {
    game.start();
    // The coin chapters follow the main ones in the table, so index mainChapterCount is the first
    // of them.
    for (const int chapterI : {2, Data::mainChapterCount}) {
        SCOPED_TRACE(chapterI);
        game.chapter(chapterI);
        const auto isAloft = [] { return Player::self->position().y > 500; };
        ASSERT_TRUE(game.autoplayUntil(isAloft));
        // Counted once the hero is aloft, so that the gain of more than 50 comes from the flight
        // and not from the ground before it.
        const int coins = Data::self->saveCoin;
        ASSERT_TRUE(game.autoplayUntil(std::not_fn(isAloft)));
        EXPECT_GT(Data::self->saveCoin, coins + 50);
        EXPECT_EQ(playOn(), Outcome::Won);
    }
}

TEST_F(LongPlay, KillsAnEndlessBoss) {
    game.start();
    game.endless();
    EXPECT_TRUE(game.autoplayUntil([] { return Data::self->curEnemyLevelI() == 1; }));
}

TEST_F(LongPlay, PassesThreeStagesWithARestartAmongThem) {
    game.start();
    equipFor(2);
    game.stages();
    const auto reachesFightOf = [&](int stage) {
        return game.autoplayUntil(
            [stage] { return Data::self->savePureAttackProgress == stage && Data::self->curAttackModeEnemyNum > 0; });
    };
    ASSERT_TRUE(reachesFightOf(1));
    // A Ref does not keep its object alive: this one turns false when the restart destroys the old
    // hero, which the last line checks.
    const Ref<Player> before = Player::self;
    game.tap("Pause");
    game.seconds(0.5);
    game.tap("Restart");
    ASSERT_TRUE(reachesFightOf(3));
    EXPECT_FALSE(before);
}

}  // namespace
}  // namespace ember
