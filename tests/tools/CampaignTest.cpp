// The whole game, proven beatable by a player who never pays, and proven to need the upgrades.
#include "bot/Campaign.h"
#include "core/RunTest.h"
#include "core/modes/AttackEndless.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "menus/upgrades/Upgrades.h"
#include "playtest/Commands.h"

namespace ember {
namespace {

constexpr int fiveMinutes = 5 * 60 * Clock::stepsPerSecond;

class LongCampaign : public RunTest {
protected:
    /// Raises the hero's level and weapon side by side, through the real tables, until the fighting power that the
    /// menus show reaches `power`; the hero is then in front.
    static int raiseTo(int heroI, int power) {
        Data& data = *Data::self;
        data.curPlayerI = heroI;
        Data::SavePlayer& hero = data.savePlayers[heroI] = {.level = 1};
        const auto shown = [] {
            UiMgr::self->setFightingPower();
            return currentFightingPower();
        };
        while (shown() < power && (hero.level < 50 || hero.weaponsLevel < 25)) {
            // About two levels to each step of the weapon, as the menus' prices lead a player to.
            if (hero.weaponsLevel < 25 && (hero.level >= 2 * hero.weaponsLevel || hero.level >= 50)) {
                ++hero.weaponsLevel;
                hero.weaponI = (hero.weaponsLevel - 1) / Data::levelsPerWeapon;
            } else {
                ++hero.level;
            }
        }
        return shown();
    }

    static std::vector<int> bossChapters() {
        std::vector<int> found;
        for (int chapterI = 0; chapterI < Data::mainChapterCount; ++chapterI) {
            if (ChapterMgr::self->mainChapters[chapterI].isBoss) found.push_back(chapterI);
        }
        return found;
    }
};

TEST_F(LongCampaign, APlayerWhoNeverPaysWinsEveryChapterWithFewReplays) {
    game.options.prefs = Json::object();
    game.start();
    const CampaignReport report = Campaign(game).run(Data::mainChapterCount);
    EXPECT_EQ(report.won, Data::mainChapterCount) << report.toJson().dump();
    EXPECT_LE(report.mostReplays, 2) << report.toJson().dump();
    EXPECT_EQ(report.paidCalls, 0);
    EXPECT_EQ(report.stuck, "");
    EXPECT_EQ(Data::self->savePassChapterI, Data::mainChapterCount - 1);
    // Even a sure hand keeps too little life for three stars here and there.
    const auto threeStarred = std::ranges::count(report.rows, 3, &ChapterRow::stars);
    EXPECT_GT(threeStarred, 0);
    EXPECT_LT(threeStarred, Data::mainChapterCount * 9 / 10);
}

TEST_F(LongCampaign, PlaytestAnswersARowForEachChapter) {
    game.options.prefs = Json::object();
    game.start();
    const Json answer = answerCommand(game, "campaign 2");
    EXPECT_EQ(answer["won"], Json(2)) << answer.dump();
    const auto& rows = answer["rows"].items();
    ASSERT_EQ(rows.size(), 2U) << answer.dump();
    for (const Json& row : rows) {
        EXPECT_EQ(row["tries"], Json(1));
        EXPECT_GT(row["seconds"].asDouble(), 10);
        for (const char* key : {"stars", "power", "coins"}) EXPECT_GT(row[key].asInt(), 0) << key;
    }
    // What the first chapter brought in went on upgrades before the second.
    EXPECT_GT(rows[1]["power"].asInt(), rows[0]["power"].asInt());
}

TEST_F(LongCampaign, EachHeroWinsEachBossAtItsRecommendedPower) {
    game.start();
    for (int heroI = 0; heroI < Data::heroCount; ++heroI) {
        for (const int chapterI : bossChapters()) {
            SCOPED_TRACE(testing::Message() << "hero " << heroI << ", chapter " << chapterI);
            const int power = ChapterMgr::self->mainChapters[chapterI].needPowerNum;
            ASSERT_GE(raiseTo(heroI, power), power);
            // A player may lose a boss once to bad luck, as the campaign may.
            bool isWon = false;
            for (int tries = 0; tries < 2 && !isWon; ++tries) {
                game.chapter(chapterI);
                isWon = game.autoplay(fiveMinutes) == Outcome::Won;
            }
            EXPECT_TRUE(isWon);
        }
    }
}

TEST_F(LongCampaign, TheFirstHeroWinsEveryOtherChapterAtItsRecommendedPower) {
    game.start();
    for (int chapterI = 0; chapterI < Data::mainChapterCount; ++chapterI) {
        const ChapterMgr::Chapter& chapter = ChapterMgr::self->mainChapters[chapterI];
        if (chapter.isBoss) continue;
        SCOPED_TRACE(chapterI);
        raiseTo(0, chapter.needPowerNum);
        game.chapter(chapterI);
        EXPECT_EQ(game.autoplay(fiveMinutes), Outcome::Won);
    }
}

TEST_F(LongCampaign, AHeroWhoWasNeverUpgradedLosesByTheThirdBoss) {
    game.start();
    const std::vector<int> bosses = bossChapters();
    ASSERT_GE(bosses.size(), 3U);
    raiseTo(0, 0);
    bool isLost = false;
    for (std::size_t i = 0; i < 3 && !isLost; ++i) {
        game.chapter(bosses[i]);
        isLost = game.autoplay(fiveMinutes) == Outcome::Dead;
    }
    EXPECT_TRUE(isLost);
}

TEST_F(LongCampaign, EveryCoinChapterIsFinished) {
    game.start();
    const int coinChapters = ChapterMgr::self->mainChapters.count() - Data::mainChapterCount;
    ASSERT_EQ(coinChapters, 10);
    for (int chapterI = Data::mainChapterCount; chapterI < Data::mainChapterCount + coinChapters; ++chapterI) {
        SCOPED_TRACE(chapterI);
        const int enemyLevelI = ChapterMgr::self->mainChapters[chapterI].enemyLevelI;
        // The power of the last main chapter of the same enemy level.
        int power = 0;
        for (int mainI = 0; mainI < Data::mainChapterCount; ++mainI) {
            const ChapterMgr::Chapter& chapter = ChapterMgr::self->mainChapters[mainI];
            if (chapter.enemyLevelI <= enemyLevelI) power = chapter.needPowerNum;
        }
        raiseTo(0, power);
        game.chapter(chapterI);
        EXPECT_EQ(game.autoplay(fiveMinutes), Outcome::Won);
    }
}

TEST_F(LongCampaign, TheChainOfStagesIsFinishedAndStages96And100PlayAsTheyDoNearTheOrigin) {
    game.start();
    raiseTo(0, ChapterMgr::self->mainChapters[Data::mainChapterCount - 1].needPowerNum);
    game.stages();
    EXPECT_TRUE(
        game.autoplayUntil([] { return Data::self->savePureAttackProgress >= ChapterMgr::pureAttackCycle; }, 15 * 60));

    // A far stage is built from the same template as a near one, millions of units further on. It must draw the same
    // picture and move the hero by the same steps.
    struct Look {
        FrameCost cost;
        double firstSecondsRun = 0;
    };
    const auto lookAt = [&](int stage) {
        game.stagesFrom(stage);
        EXPECT_TRUE(game.waitFor([] { return !Player::self->curIsDisControl; }));
        Look look{game.shot(concat(testing::TempDir(), "stage", stage, ".png"))};
        const double startZ = heroZ();
        game.autoplay(2 * Clock::stepsPerSecond);
        look.firstSecondsRun = heroZ() - startZ;
        EXPECT_TRUE(game.autoplayUntil([stage] { return Data::self->savePureAttackProgress > stage; }, 5 * 60))
            << stage;
        return look;
    };
    for (const int stage : {0, 4}) {
        const int farStage = stage + 12 * ChapterMgr::pureAttackCycle;
        SCOPED_TRACE(farStage);
        const Look near = lookAt(stage), far = lookAt(farStage);
        EXPECT_GT(near.cost.drawCalls, 0);
        EXPECT_NEAR(far.cost.drawCalls, near.cost.drawCalls, near.cost.drawCalls / 10.0);
        EXPECT_NEAR(far.cost.triangles, near.cost.triangles, near.cost.triangles / 10.0);
        EXPECT_GT(near.firstSecondsRun, 1);
        EXPECT_NEAR(far.firstSecondsRun, near.firstSecondsRun, 0.01);
    }
}

TEST_F(LongCampaign, TheEndlessModePassesItsLoopPoint) {
    game.start();
    raiseTo(0, ChapterMgr::self->mainChapters[Data::mainChapterCount - 1].needPowerNum);
    game.endless();
    bool hasReachedLast = false;
    EXPECT_TRUE(game.autoplayUntil(
        [&] {
            const AttackEndless& run = *Data::self->curAttackEndless;
            hasReachedLast |= run.curWaveStageI == run.waveStages.count() - 1;
            return hasReachedLast && run.curWaveStageI == run.waveStageLoopI;
        },
        30 * 60));
}

}  // namespace
}  // namespace ember
