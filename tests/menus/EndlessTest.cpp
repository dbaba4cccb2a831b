#include "battle/hero/Player.h"
#include "core/modes/AttackEndless.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "menus/MenuTest.h"
#include "menus/endless/AttackEndlessRank.h"

namespace ember {
namespace {

using EndlessScreen = MenuTest;

TEST_F(EndlessScreen, RanksThePlayerAmongTheRivalsOrFarBehindThem) {
    startAtMap(5);
    AttackEndlessRank& rank = *data().attackEndlessRank;
    ASSERT_LE(rank.listContentRTF->childCount(), rank.aiDatas.count());
    ASSERT_EQ(rank.aiDatas.count(), 10);
    data().saveAIAttackEndlessConvertWaveNums = {30, 50, 30, 20, 20, 20, 20, 20, 20, 60};
    const auto rival = [&](int i) { return "ID:" + rank.aiDatas[i].idName; };
    const std::string me = "你的排名";

    struct Case {
        int best, rank;
        std::vector<std::string> firstRows;
    };
    for (const Case& c :
         {Case{0, 999, {rival(9), rival(1), rival(0), rival(2)}},
          Case{5, 999, {rival(9), rival(1), rival(0), rival(2)}},
          Case{20, 626, {rival(9), rival(1), rival(0), rival(2)}}, Case{50, 3, {rival(9), rival(1), me, rival(0)}},
          Case{61, 1, {me, rival(9), rival(1), rival(0)}}}) {
        data().saveAttackEndlessConvertWaveNum = c.best;
        game.tap("EndlessMode");
        EXPECT_EQ(rank.playerRankNumText->text, concat(c.rank));
        for (int row = 0; const std::string& name : c.firstRows) {
            EXPECT_EQ(rank.listContentRTF->child(row++)->findChild("NameText")->get<Text>()->text, name) << c.best;
        }
        game.key("Escape");
    }
}

TEST_F(EndlessScreen, ARunEndsWithItsScoreAndPaysItsWinningsOnce) {
    game.options.prefs.set("AttackEndlessConvertWaveNum", 3);
    startAtMap(5);
    game.tap("EndlessMode");
    game.tap("开始挑战");
    ASSERT_TRUE(waitForHud());
    EXPECT_THAT(game.state().screens, testing::ElementsAre("GamePanel"));
    ASSERT_TRUE(game.waitFor([] { return !Player::self->curIsDisControl; }));

    AttackEndless& run = *data().curAttackEndless;
    run.curConvertWaveNum = 4;
    run.curGainCoinNum = 700;
    run.curGainFeatherNum = 6;
    data().saveCoin = 0;
    Player::self->curShieldBuffTime = 0;
    Player::self->SetReceiveAttack(1'000'000, Vec3::zero);
    ASSERT_TRUE(game.waitFor([this] { return game.isShown("AwardParent"); }));
    EXPECT_TRUE(game.sees("新纪录"));

    // Shown again, for a run that is no better.
    run.curConvertWaveNum = 2;
    const Ref<Component> results = game.find("AwardParent");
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
