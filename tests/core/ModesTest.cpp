/*
 * Plays the arena, flight, coin, endless and stage modes in a running game and checks how they
 * begin, bring on their waves and end. A test loads a level or mode, sets the hero on or just
 * before a trigger, and lets time pass until a condition holds or a limit runs out. What happened
 * is read from shared state such as Data::self, Player::self and CameraMove::self, which the tests
 * touch only after the game has started.
 */
#include "battle/enemies/Enemy.h"
#include "core/RunTest.h"
#include "core/camera/CameraMgr.h"
#include "core/camera/CameraMove.h"
#include "core/modes/AttackEndless.h"
#include "core/modes/AttackModeBegin.h"
#include "core/modes/RunAttackModeBegin.h"
#include "core/run/RunExit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace ember {
namespace {

class ModesTest : public RunTest {
protected:
    /// As if the hero had stepped out of the trigger and in again.
    static void touchTwice(Component& trigger) {
        // No exit is reported between the two entries, and the hero must already exist, since both
        // Player::self and its collider are dereferenced.
        for (int i = 0; i < 2; ++i) trigger.onTriggerEnter(*Player::self->get<Collider>());
    }

    // The extra second after the exit is done gives a wave that was still pending time to appear.
    // A failed ASSERT returns from this helper alone, so the calling test carries on with its next
    // line.
    void expectNothingFollowsTheHeroOut() {
        const Running exit = RunExit::leave();
        ASSERT_TRUE(game.waitFor([&] { return exit.isDone(); }));
        game.seconds(1);
        EXPECT_FALSE(isAnyPooledObjectShown());
        EXPECT_EQ(game.state().timeScale, 1);
    }
};

TEST_F(ModesTest, AnArenaStartsOnceHoldsTheHeroAndOpensWhenItsWavesAreBeaten) {
    startLevel("Harbour1");
    const auto arena = game.find<AttackModeBegin>();
    placeHeroBefore("Arena", 0);
    touchTwice(*arena);
    ASSERT_TRUE(game.waitFor([&] { return game.state().enemies > 0; }));
    // A second start from the repeated touch would bring the first wave twice and make this count
    // too high.
    EXPECT_EQ(game.state().enemies, arena->waves[0].Enemys[0].Num);

    const double exitZ = Object::find("Exit")->position().z;
    placeHeroBefore("Exit");
    game.key("D", true);
    game.seconds(1);
    game.key("D", false);
    // After a second of walking the hero is still short of the exit, because no enemy has been
    // killed yet.
    EXPECT_LT(heroZ(), exitZ);

    EXPECT_TRUE(fightUntil([&] { return heroZ() > exitZ + 2; }));
    EXPECT_EQ(arena->CurWaveI, arena->waves.count());
}

TEST_F(ModesTest, AFlySectionWaitsForAMovingHeroAndPutsThemBackUnderTheSideCamera) {
    startLevel("Harbour3");
    const auto section = game.find<RunAttackModeBegin>();
    const Vec3 wayBack = section->endPointTF->position();
    placeHeroBefore("Flight");
    ASSERT_TRUE(game.waitFor([&] { return section->curEnemyWaveI > 0; }));
    EXPECT_GT(Player::self->position().y, 900);
    // Enemies are killed at each check and the hero can't die, so the missing key press is what
    // keeps the second wave away for these six seconds.
    EXPECT_FALSE(fightUntil([&] { return section->curEnemyWaveI > 1; }, 6));

    game.key("D", true);
    ASSERT_TRUE(fightUntil([&] { return distance(Player::self->position(), wayBack) < 1; }));
    game.seconds(1.5);
    EXPECT_EQ(Camera::main(), CameraMove::self->thisCamera);
    EXPECT_EQ(Data::self->curGameMode, GameMode::Run);
    EXPECT_FALSE(Object::find("Decks"));
}

TEST_F(ModesTest, AFlySectionThatCutsADoorsZoomShortEndsItWhole) {
    startLevel("test/DoorToFlight");
    for (const bool isInSlowMotion : {true, false}) {
        SCOPED_TRACE(isInSlowMotion ? "in the zoom's slow motion" : "after it");
        CameraMove& camera = *CameraMove::self;
        // Both values are taken before the door is touched. The slow part is measured in real
        // seconds: a duration of 1 at a scale of 0.5 would take 1 / 0.5 = 2.
        const double damping = camera.cameraDampSpeed, slowSeconds = camera.duration / camera.timescale;
        placeHeroBefore("Door", 1);
        ASSERT_TRUE(game.waitFor([&] { return camera.boolnear; }, 2));
        // One pass stops halfway through the slow motion, the other half a duration after it. The
        // zoom must still be on at both moments, or the flight would have nothing to cut short.
        game.seconds(isInSlowMotion ? slowSeconds / 2 : slowSeconds + camera.duration / 2);
        ASSERT_TRUE(camera.boolnear);
        ASSERT_EQ(game.state().timeScale, isInSlowMotion ? camera.timescale : 1);

        placeHeroBefore("Flight", 0);
        ASSERT_TRUE(game.waitFor([&] { return !camera.isShown(); }, 1));
        EXPECT_FALSE(camera.boolnear);
        EXPECT_EQ(camera.cameraDampSpeed, damping);
        EXPECT_EQ(std::pair(camera.deepth, camera.wide), std::pair(camera.savedeepth, camera.savewide));
        EXPECT_EQ(game.state().timeScale, 1);
        // Loading the chapter again puts back the door and the flight trigger for the second pass.
        game.chapter(0);
        awaitControl();
    }
}

TEST_F(ModesTest, NoWaveComesOnceTheRunIsLeft) {
    startLevel("Harbour3");
    const auto section = game.find<RunAttackModeBegin>();
    // With a quarter of a second between waves, one that outlived the run would show up within the
    // second that the helper waits.
    for (auto& wave : section->enemyWaveData->waves) wave.nextWaveTime = 0.25;
    placeHeroBefore("Flight");
    ASSERT_TRUE(game.waitFor([&] { return section->curEnemyWaveI > 0; }));
    game.key("D", true);
    expectNothingFollowsTheHeroOut();

    game.endless();
    ASSERT_TRUE(game.waitFor([] { return Data::self->curAttackEndless->curWaveNum > 0; }));
    expectNothingFollowsTheHeroOut();
}

TEST_F(ModesTest, ACoinChapterPaysInTheAirAndEndsAtItsGoal) {
    game.start();
    // Coin chapters are numbered after the main ones, so this index is the first of them.
    game.chapter(Data::mainChapterCount);
    ASSERT_TRUE(game.waitFor([] { return Data::self->isCoinGain; }));
    const int coinsOnTheGround = Data::self->saveCoin;
    ASSERT_TRUE(fightUntil([] { return !Data::self->isCoinGain; }));
    EXPECT_GT(Data::self->saveCoin, coinsOnTheGround + 100);
    EXPECT_TRUE(game.waitFor([] { return Data::self->isGameWin; }));
}

TEST_F(ModesTest, EndlessAwardsPayTheirFirstPrizeUntilTheBestScoreHasReachedThem) {
    using enum AttackEndless::AwardType;
    game.start();
    const auto playWaves = [this](int best, int waves) {
        Data::self->saveAttackEndlessConvertWaveNum = best;
        game.endless();
        game.frames();
        AttackEndless& run = *Data::self->curAttackEndless;
        // The run's own awards are replaced by small round ones: a first prize, a second prize,
        // and the coins paid per converted wave.
        run.eachAwardDelayConvertWave = 5;
        run.awards = {{Diamond, 50, Coin, 200, 10}, {PetFood, 5, Coin, 300, 15}};
        while (waves-- > 0) run.countWave();
        return std::vector{run.curConvertWaveNum, run.curGainCoinNum, run.curGainDiamondNum, run.curGainPetFoodNum};
    };
    // 47 waves convert to 15, three to one with two left over. The first five pay 10 coins each
    // and the next ten 15. Awards fall at 5, 10 and 15, and the last entry repeats: 50 diamonds,
    // then pet food twice.
    EXPECT_THAT(playWaves(0, 47), testing::ElementsAre(15, 5 * 10 + 10 * 15, 50, 10));
    EXPECT_THAT(playWaves(15, 1), testing::ElementsAre(15, 0, 0, 0));
    // From a best of 15, another 45 waves bring the count to 30. The three awards now pay their
    // second prizes, 200, 300 and 300 coins, on top of the same 200 for the waves.
    EXPECT_THAT(playWaves(15, 45), testing::ElementsAre(30, 5 * 10 + 10 * 15 + 200 + 2 * 300, 0, 0));
}

TEST_F(ModesTest, AnEndlessBossRaisesTheLevelAndThePaceOfWhoeverIsTheHeroThen) {
    game.start();
    game.endless();
    game.frames();
    const Ref<AttackEndless> run = Data::self->curAttackEndless;
    while (!run->curEnemyWaveData->isBoss) run->SetNextWaveStage();
    // Jumping straight to the boss wave skips the ordinary ones, which is why the wave count is
    // still 0 after the win.
    run->curEnemyWaveI = run->curEnemyWaveData->bossWaveI;
    ASSERT_TRUE(game.waitFor([&] { return game.state().timeScale == 0; }));
    ASSERT_TRUE(fightUntil([] { return Data::self->isGameWin; }));
    EXPECT_EQ(run->curWaveNum, 0);

    // As buying a hero on the death screen does.
    const Vec3 at = Player::self->position();
    // The hero is replaced between the win and the rise in level, so the new one must receive the
    // faster pace, not the one who beat the boss.
    Player::self->object().destroy();
    CameraMgr::self->cutTo(copyOf(Data::self->players[2], at)->object());
    ASSERT_TRUE(game.waitFor([] { return Data::self->curEnemyLevelI() == 1; }));
    EXPECT_FLOAT_EQ(Player::self->curMoveSpeed, run->playerMoveSpeedBase + run->addPlayerMoveSpeedWithLevel);
    EXPECT_FALSE(Data::self->isGameWin || run->curEnemyWaveData->isBoss);
}

TEST_F(ModesTest, ThePortalLeadsOnOnceAndARestartKeepsTheStageAndTheHp) {
    constexpr double secondStageZ = 50000;
    game.start();
    game.stages();
    placeHeroBefore("PortalToNext", 0);
    // If the portal counted both touches, the progress would be 2 instead of 1.
    touchTwice(*game.find("PureAttackNextPortal"));
    game.seconds(2.5);
    EXPECT_EQ(Data::self->savePureAttackProgress, 1);
    EXPECT_NEAR(heroZ(), secondStageZ, 20);

    Player::self->curHp = 37;
    const Running restart = RunExit::restart();
    ASSERT_TRUE(game.waitFor([&] { return restart.isDone(); }));
    EXPECT_EQ(Player::self->curHp, 37);
    EXPECT_NEAR(heroZ(), secondStageZ, 20);
    // A second start point would mean that the restart had left the old scene standing beside the
    // new one.
    EXPECT_EQ(Object::findAll("StartPoint").size(), 1U);
    EXPECT_NEAR(Camera::main()->position().z, heroZ(), 6);
}

TEST_F(ModesTest, ALevelsOwnSpawnerBringsTheHeroAndPlaysItsWavesOnce) {
    game.start();
    const auto load = Levels::loadInBackground("test/OpenArena");
    // The level's two waves hold one and two enemies, and the second comes once the first is dead.
    // Two more seconds without enemies then show that the waves don't begin again.
    for (const int expected : {1, 2}) {
        ASSERT_TRUE(game.waitFor([&] { return game.state().enemies > 0; }));
        EXPECT_EQ(game.state().enemies, expected);
        killEnemies();
    }
    EXPECT_FALSE(game.waitFor([&] { return game.state().enemies > 0; }, 2));
    EXPECT_TRUE(Player::self);
    EXPECT_TRUE(Object::find("HideInEndless") && !Object::find("HideInMainScene"));
}

}  // namespace
}  // namespace ember
