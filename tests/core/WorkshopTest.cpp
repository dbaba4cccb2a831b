// The small pieces that only the workshop level carries: effects that tidy themselves, things that turn and follow,
// a bolt, a replay that holds time, and the screen's attention-drawers.
#include "core/RunTest.h"
#include "engine/base/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace ember {
namespace {

// SetUp opens the level before each test, so a piece that one test hides, moves or uses up is not
// handed on to the next. The tests look pieces up by path and let the game run between their
// checks.
class WorkshopTest : public RunTest {
protected:
    void SetUp() override { startLevel("test/Workshop"); }

    /// By its path below the level's pieces or its screen; empty once it has been removed.
    static Ref<Object> piece(std::string_view path) {
        // The pieces' root is searched before the screen's, so a path found under both would give
        // the level's piece. The lookup is made anew on each call, which is why the waiting
        // conditions below call piece() again instead of keeping a Ref.
        for (const char* root : {"WorkshopPieces", "WorkshopScreen"}) {
            if (const auto found = Object::find(root)->findChild(path)) return found;
        }
        return nullptr;
    }
    // Reads the position from the Rect, in the screen's layout, not the world position that the
    // other tests compare.
    static Vec3 at(std::string_view name) { return Rect::of(piece(name)).anchoredPosition(); }
};

TEST_F(WorkshopTest, EffectsHideWhenSpentGrowWithTheirObjectAndRunThroughAPause) {
    EXPECT_TRUE(game.waitFor([] { return !piece("Burnout")->isShown(); }, 3));

    const Ref<ParticleSystem> sparks = piece("Grower/Sparks")->get<ParticleSystem>();
    const double size = sparks->startSize;
    // The emitter sits on a child, so this checks that doubling the parent's scale doubles
    // startSize too, once two frames have run.
    piece("Grower")->setLocalScale(Vec3::one * 2);
    game.frames(2);
    EXPECT_NEAR(sparks->startSize, 2 * size, 1e-9);

    const Ref<ParticleSystem> timeless = piece("Timeless")->get<ParticleSystem>();
    // With the time scale at 0, a second of game time adds nothing to scaled time. The stopped
    // effect can die out within it only by counting unscaled time.
    Clock::setTimeScale(0);
    timeless->stop();
    game.seconds(1);
    EXPECT_FALSE(timeless->isAlive());
    Clock::setTimeScale(1);
}

TEST_F(WorkshopTest, PiecesTurnFollowAndFlipThroughTheirFrames) {
    const Ref<Renderer> sheet = piece("Flipbook/Sheet")->get<Renderer>();
    piece("Flipbook")->show();
    game.frames(1);
    // Half the texture in both directions is one cell of a two by two sheet. At the end the scale
    // is back to zero, so no cell is left showing.
    EXPECT_EQ(sheet->textureScale, Vec2(0.5, 0.5));
    EXPECT_TRUE(game.waitFor([] { return !piece("Flipbook")->isShown(); }, 1));
    EXPECT_EQ(sheet->textureScale, Vec2(0, 0));

    const Vec3 tip = piece("Tipped")->localEuler();
    EXPECT_GT(tip.x, 0);
    EXPECT_LT(tip.x, 2);
    game.frames(10);
    // The tilt, somewhere between 0 and 2 degrees, has to stay exactly what it was ten frames
    // earlier: it is picked once, not anew per frame.
    EXPECT_EQ(piece("Tipped")->localEuler(), tip);
    EXPECT_EQ(piece("AnyWay")->localEuler().x, 0);

    piece("Leader")->setPosition({0, 4, 30});
    game.frames(1);
    EXPECT_TRUE(nearlyEqual(piece("Follower")->position(), Vec3{0, 4, 30}));
}

TEST_F(WorkshopTest, ABoltFliesToTheWallAndBursts) {
    const double wallZ = Object::find("EndWall")->position().z;
    double nearest = 0;
    EXPECT_TRUE(game.waitFor(
        [&] {
            // The position is noted before the check for removal, so nearest ends as the last
            // place the bolt was seen. That should be about one unit short of the wall's centre.
            if (const auto bolt = piece("Bolt")) nearest = bolt->position().z;
            return !piece("Bolt");
        },
        8));
    EXPECT_NEAR(nearest, wallZ - 1, 0.5);
}

TEST_F(WorkshopTest, LitterGoesOnceTheHeroIsWellPast) {
    const double litterZ = piece("Litter")->position().z;
    // The two waits bracket the distance at which litter goes: still there just past 9 units, gone
    // just past 11.
    ASSERT_TRUE(game.waitFor([&] { return heroZ() > litterZ + 9; }, 10));
    EXPECT_TRUE(piece("Litter"));
    EXPECT_TRUE(game.waitFor([&] { return heroZ() > litterZ + 11; }, 10));
    EXPECT_FALSE(piece("Litter"));
}

TEST_F(WorkshopTest, TheBannerScrollsOnlyWhileTheHeroRuns) {
    const Ref<Renderer> banner = piece("Banner")->get<Renderer>();
    const Vec2 start = banner->textureOffset;
    ASSERT_TRUE(game.waitFor([] { return heroZ() > 10; }, 5));
    EXPECT_NE(banner->textureOffset, start);

    // The wall stops the hero.
    ASSERT_TRUE(game.waitFor([] { return nearlyEqual(Player::self->curMoveV3, Vec3::zero); }, 10));
    // Two more frames let the banner come to rest before its offset is taken as the standstill
    // value.
    game.frames(2);
    const Vec2 stopped = banner->textureOffset;
    game.seconds(0.5);
    EXPECT_EQ(banner->textureOffset, stopped);
}

TEST_F(WorkshopTest, TheReplayHoldsTimeUntilItEndsAndTheLogSaysSo) {
    // Drops what was logged while the level started, so that the checks at the end see this test's
    // lines alone.
    game.takeLog();
    piece("TimeLog")->show();
    piece("Replay")->show();
    game.frames(2);
    EXPECT_EQ(Clock::timeScale(), 0);
    EXPECT_TRUE(nearlyEqual(piece("Replay")->position(), piece("Leader")->position()));
    EXPECT_TRUE(game.waitFor([] { return !piece("Replay")->isShown(); }, 2));
    EXPECT_EQ(Clock::timeScale(), 1);
    // One more frame lets the log note the time scale's return to 1, which must be its last line.
    game.frames(1);

    const auto log = game.takeLog();
    EXPECT_NE(std::ranges::find(log, "0"), log.end());
    EXPECT_EQ(log.back(), "1");
}

TEST_F(WorkshopTest, ScreenPiecesPulseFadeAndSlideIn) {
    const Ref<Image> pulse = piece("Pulse")->get<Image>();
    for (const char* name : {"Pulse", "Fading", "Sliding", "Shelf"}) piece(name)->show();
    const Vec3 goodsBefore = at("Shelf/Goods4");

    // A quarter of a second in, the pulse is well under way while the sliding piece has not left
    // its start. After 1.25 seconds in all, the slides have arrived.
    game.seconds(0.25);
    EXPECT_GT(pulse->object().localScale().x, 1.1);
    EXPECT_LT(pulse->color.a, 0.9);
    EXPECT_EQ(at("Sliding"), Vec3::zero);

    game.seconds(1);
    EXPECT_EQ(piece("Fading")->get<Image>()->color, Color(1, 0, 0, 0));
    EXPECT_TRUE(nearlyEqual(at("Sliding"), Vec3{200, 0, 0}));
    EXPECT_TRUE(nearlyEqual(at("Shelf/Goods4"), goodsBefore + Vec3{276, 0, 0}));

    // No frame runs between hiding and the checks, so hiding itself must put scale and positions
    // back.
    for (const char* name : {"Pulse", "Sliding", "Shelf"}) piece(name)->hide();
    EXPECT_EQ(pulse->object().localScale(), Vec3::one);
    EXPECT_EQ(at("Sliding"), Vec3::zero);
    EXPECT_EQ(at("Shelf/Goods4"), goodsBefore);
}

}  // namespace
}  // namespace ember
