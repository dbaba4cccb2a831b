/*
 * Runs a hero through a purpose-built course and checks the rides, pit, shaft and traps along it.
 * The hero runs on by itself, so the tests wait for a position or state and add jumps at the right
 * moment. placeHeroBefore skips to the stretch under test.
 */
#include <set>

#include "core/RunTest.h"
#include "core/camera/CameraMove.h"
#include "core/props/Hole.h"

namespace ember {
namespace {

using CourseTest = RunTest;
using enum Player::StateType;

TEST_F(CourseTest, RidesAndDoorsTakeAHeroWhoOnlyRunsThroughUnhurtUnderASteadyCamera) {
    startLevel("test/Course");
    const Player& hero = *Player::self;
    const double pitZ = Object::find("Pit")->position().z;
    std::set<Player::StateType> states;
    double highest = 0, widestCameraStep = 0;
    Vec3 camera = CameraMove::self->position();
    ASSERT_TRUE(game.waitFor(
        [&] {
            states.insert(hero.curStateType);
            // Height counts only with ground underfoot, so a jump or bump cannot pass for the top
            // of the lift.
            if (hero.curIsCollideGround) highest = std::max(highest, hero.position().y);
            // The exchange stores the new camera position and returns the last one, so each look
            // measures one step; looks while boolnear is set are left out.
            const Vec3 before = std::exchange(camera, CameraMove::self->position());
            if (!CameraMove::self->boolnear) widestCameraStep = std::max(widestCameraStep, distance(before, camera));
            return heroZ() > pitZ;
        },
        30));
    EXPECT_THAT(states, testing::IsSupersetOf({OnRope, RollLoop, Bump}));
    EXPECT_NEAR(highest, 6, 0.1);  // the top of the lift
    EXPECT_EQ(hero.curHp, hero.maxHp);
    EXPECT_GT(Data::self->saveCoin, 0);
    EXPECT_LT(widestCameraStep, 0.8);
    EXPECT_EQ(game.state().timeScale, 1);
    EXPECT_FALSE(Object::find("Plank") || Object::find("Door"));
}

TEST_F(CourseTest, APitHurtsOnceAndSetsTheHeroDownBeforeAShaftThatWallJumpsClimb) {
    startLevel("test/Course");
    const Player& hero = *Player::self;
    const Ref<Hole> pit = Object::find("Pit")->get<Hole>();
    placeHeroBefore("Pit");
    ASSERT_TRUE(game.waitFor([&] { return hero.curIsDisControl; }));
    awaitControl();
    EXPECT_LT(distance(hero.position(), pit->points[0]->position()), 0.5);
    // Health must fall by exactly one entry of the pit's table; a second hit during the rescue
    // would double it.
    EXPECT_EQ(hero.maxHp - hero.curHp, pit->attackWithLevels[0]);
    EXPECT_EQ(CameraMove::self->lookTarget, &hero.object());

    ASSERT_TRUE(game.waitFor([&] { return hero.curIsCollideWall; }));
    // This jump leads into the climb, and the two in the loop are made from the wall, each once
    // the hero holds it.
    game.key("Space");
    for (int jump = 0; jump < 2; ++jump) {
        ASSERT_TRUE(game.waitFor([&] { return hero.curStateType == HoldWall; }));
        game.key("Space");
    }
    ASSERT_TRUE(game.waitFor([&] { return hero.curIsCollideGround; }));
    EXPECT_NEAR(hero.position().y, 8, 0.2);
}

TEST_F(CourseTest, EveryTrapHurtsAHeroWhoRunsIntoItAndSparesOneWhoJumps) {
    constexpr int trapCount = 8;
    constexpr double apart = 16, takeOff = 3.4;
    startLevel("test/Course");
    for (const bool jumps : {false, true}) {
        // The hero is fetched anew in each pass because the level is entered again between them.
        Player& hero = *Player::self;
        const double firstZ = Object::find("Spikes")->position().z;
        placeHeroBefore("Spikes", 8);
        for (int i = 0; i < trapCount; ++i) {
            // Traps stand 16 apart, so trap 2 lies 32 beyond the spikes, and a jump starts 3.4
            // before its trap.
            const double trapZ = firstZ + apart * i;
            hero.curHp = hero.maxHp;
            ASSERT_TRUE(game.waitFor([&] { return heroZ() > trapZ - takeOff; }));
            if (jumps) game.key("Space");
            ASSERT_TRUE(game.waitFor([&] { return heroZ() > trapZ + takeOff; }));
            // Health is refilled before each trap, and the equality checks both ways: unhurt with
            // a jump, hurt without.
            EXPECT_EQ(hero.curHp == hero.maxHp, jumps) << "trap " << i;
        }
        if (!jumps) game.chapter(0);
    }
}

}  // namespace
}  // namespace ember
