/*
 * Checks the endless mode's screen and the end of its run: the ranking among the rivals, the room
 * above the hero on show, and the record and winnings. The tests write scores into the live data
 * before the screen opens, since it fills its list and picks its hero on opening. The last test
 * plays a real run up to the hero's death and then shows the results a second time, to see that
 * nothing is paid or recorded twice.
 */
#include <algorithm>

#include "battle/hero/Player.h"
#include "core/modes/AttackEndless.h"
#include "engine/base/Strings.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "menus/MenuTest.h"
#include "menus/endless/AttackEndlessRank.h"

namespace ember {
namespace {

using EndlessScreen = MenuTest;

/// The highest point of what is drawn under `tree`, in canvas units.
double topOf(const Object& tree) {
    // Below anything on the canvas, so the first corner replaces it.
    double top = -1e9;
    // Takes each mesh's box by its eight corners, because a turned or mirrored part can have any
    // of them on top.
    for (const auto& mesh : tree.getAllInChildren<Mesh>()) {
        const Geometry& shape = mesh->shapes.geometry();
        for (const double x : {shape.low.x, shape.high.x}) {
            for (const double z : {shape.low.z, shape.high.z}) {
                for (const double y : {shape.low.y, shape.high.y}) {
                    top = std::max(top, mesh->object().world().toWorld({x, y, z}).y);
                }
            }
        }
    }
    return top;
}

// The rivals' scores are fixed so that the order is known: rival 9 with 60, 1 with 50, then 0 and
// 2, tied at 30 and kept in the order of their index. A tie puts the player behind the rival: 50
// comes third, after 60 and 50, and 61 comes first. A score of 20 only equals the lowest rivals,
// so it gets an estimated rank and no row among the first four.
TEST_F(EndlessScreen, RanksThePlayerAmongTheRivalsOrFarBehindThem) {
    startAtMap(5);
    AttackEndlessRank& rank = *data().attackEndlessRank;
    ASSERT_LE(rank.listContentRTF->childCount(), rank.aiDatas.count());
    ASSERT_EQ(rank.aiDatas.count(), 10);
    data().saveAIAttackEndlessConvertWaveNums = {30, 50, 30, 20, 20, 20, 20, 20, 20, 60};
    const auto rival = [&](int i) { return "ID:" + rank.aiDatas[i].idName; };
    const std::string me = "你的排名";
    data().curPlayerI = 2;  // who has set no record yet

    struct Case {
        int best;
        std::string rank;
        std::vector<std::string> firstRows;
    };
    // Without a wave there is nothing to rank; any score at all ranks, if only at the floor of the estimate.
    for (const Case& c :
         {Case{0, "未上榜", {rival(9), rival(1), rival(0), rival(2)}},
          Case{5, "999", {rival(9), rival(1), rival(0), rival(2)}},
          Case{20, "626", {rival(9), rival(1), rival(0), rival(2)}}, Case{50, "3", {rival(9), rival(1), me, rival(0)}},
          Case{61, "1", {me, rival(9), rival(1), rival(0)}}}) {
        // Set before the tap, as the list is filled when the screen opens.
        data().saveAttackEndlessConvertWaveNum = c.best;
        game.tap("EndlessMode");
        EXPECT_EQ(rank.playerRankNumText->text, c.rank);
        EXPECT_EQ(rank.headImage->sprite, rank.headSprites[2]) << c.best;
        for (int row = 0; const std::string& name : c.firstRows) {
            EXPECT_EQ(rank.listContentRTF->child(row++)->findChild("NameText")->get<Text>()->text, name) << c.best;
        }
        game.key("Escape");
    }
}

// The hero's pose moves, so the highest point is taken over 60 frames, and has to stay below the
// lower edge of the rule for each hero at each width.
TEST_F(EndlessScreen, EveryHeroWithTheLongestWeaponStandsClearOfTheRuleAbove) {
    for (const int width : {720, 960, 1260}) {
        SCOPED_TRACE(width);
        game.options.width = width;
        for (int hero = 0; hero < Data::heroCount; ++hero) game.options.prefs.set(concat("Player", hero, "WeaponI"), 4);
        startAtMap(5);
        const Ref<Object> screen = game.find("AttackEndlessPanel")->object();
        for (int hero = 0; hero < Data::heroCount; ++hero) {
            data().curPlayerI = hero;
            game.tap("EndlessMode");
            double top = -1e9;
            for (int step = 0; step < 60; ++step) {
                game.frames();
                top = std::max(top, topOf(*screen->findChild("Hero/Stand")));
            }
            EXPECT_LT(top, Rect::of(screen->findChild("Hero/Rule")).worldBox().min.y) << hero;
            game.key("Escape");
        }
        game.quit();
        // The next width starts from a new save.
        game.options.saveFolder.clear();
    }
}

TEST_F(EndlessScreen, ARunEndsWithItsScoreAndPaysItsWinningsOnce) {
    // The record to beat: the run's 4 is better, the 2 shown later is not.
    game.options.prefs.set("AttackEndlessConvertWaveNum", 3);
    startAtMap(5);
    game.tap("EndlessMode");
    game.tap("开始挑战");
    ASSERT_TRUE(waitForHud());
    EXPECT_THAT(game.state().screens, testing::ElementsAre("GamePanel"));
    // A hit counts only once the hero is under the player's control.
    ASSERT_TRUE(game.waitFor([] { return !Player::self->curIsDisControl; }));

    AttackEndless& run = *data().curAttackEndless;
    run.curConvertWaveNum = 4;
    run.curGainCoinNum = 700;
    run.curGainFeatherNum = 6;
    data().saveCoin = 0;
    // No shield may be left to take the blow, which has to kill.
    Player::self->curShieldBuffTime = 0;
    Player::self->SetReceiveAttack(1'000'000, Vec3::zero);
    ASSERT_TRUE(game.waitFor([this] { return game.isShown("AwardParent"); }));
    EXPECT_TRUE(game.sees("新纪录"));

    // Shown again, for a run that is no better.
    run.curConvertWaveNum = 2;
    const Ref<Component> results = game.find("AwardParent");
    // Hiding and showing runs the results' opening code again, as a second payment would need. The
    // coins must stay at 700, not 1400, the feathers at 6, not 12, and the record at 4.
    results->hide();
    results->show();
    game.frames();
    EXPECT_FALSE(game.sees("新纪录"));
    EXPECT_EQ(stored("AttackEndlessConvertWaveNum"), 4);
    EXPECT_EQ(stored("AttackEndlessPlayerI"), 0);
    EXPECT_EQ(stored("Coin"), 700);
    EXPECT_EQ(stored("OrderWingDeb0"), 6);
}

}  // namespace
}  // namespace ember
