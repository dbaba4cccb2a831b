/*
 * Feeds configurations to the advert module and checks which units it loads, and how the daily
 * counts and the last configuration survive restarts. start() begins a new run on the same save
 * folder, so consecutive calls within a test act as restarts of one installation. Tests that must
 * change the clock or the stored file before the module reads them call open() and init()
 * separately.
 */
#include "engine/platform/Files.h"
#include "services/ads/AdTest.h"
#include "services/ads/config/AdHelper.h"
#include "services/ads/config/DataHelper.h"

namespace ember::NAdModule {
namespace {

class AdConfigTest : public AdTest {
protected:
    // The text in more goes in front of the data member, so it has to end with a comma.
    static std::string videos(std::string_view entries, std::string_view more = {}) {
        return config(concat(more, R"("data": [{"pool_type": 1, "ad_detail": [)", entries, "]}]"));
    }
    // An entry reads channel, app id, app key, unit, type, plays a day and ecpm, so this unit may
    // be played once a day.
    const std::string oneADay = videos(R"("p|a|k|u|1|1|1")");
};

TEST_F(AdConfigTest, BadEntriesAreSkippedAndTheRestGoByEcpm) {
    // Spaces around a field are trimmed and surplus fields ignored, so " high " survives with an
    // ecpm of 20.5, ahead of 10 and 5. The others lack fields or hold a blank channel, a type of
    // -1 or a limit that is no number.
    start(videos(R"("p|a|k|low|1|3|5", "", "plain", "p|a|k|short|1|3", " |a|k|nameless|1|3|9", "p|a|k|null|-1|3|9",
                    "p|a|k|spent|1|none|9", "p|a|k| high | 1 |3|20.5|more", "p|a|k|middle|1|3|10")"));
    EXPECT_THAT(takeLoads(), ElementsAre("high", "middle", "low"));

    start(videos(R"("p|a|k|good|1|3|5", "p|a|k|u|x|3|1")"));
    EXPECT_THAT(takeLoads(), IsEmpty()) << "a type that is no integer ends the parse";
}

TEST_F(AdConfigTest, AnEmptyAnswerFallsBackOnTheLastOneWhateverItsStatus) {
    start("");
    seconds(200);
    // With nothing stored to fall back on, the request is repeated: three in 200 seconds.
    EXPECT_THAT(takeCalls(*android, "getAdConfig"), testing::SizeIs(3));

    start(oneADay);
    start("");
    EXPECT_THAT(takeLoads(), ElementsAre("u"));

    // This answer replaces the stored one although its status is 0, so the next run falls back on
    // it and ends up without a configuration.
    start(R"({"status": 0})");
    start("");
    seconds(40);
    EXPECT_EQ(show(-1), AdStatus::NO_CONFIG);
    EXPECT_THAT(takeCalls(*android, "getAdConfig"), testing::SizeIs(1));
}

TEST_F(AdConfigTest, ADaysPlaysOutlastARestartButNotTheDay) {
    start(oneADay);
    play(-2);
    EXPECT_EQ(play(-2), AdStatus::NO_READY);
    start(oneADay);
    EXPECT_EQ(show(-2), AdStatus::NO_READY);
    EXPECT_EQ(DataHelper::GetInt("2024-03-07_pushitem_Video_a_u"), 1);
    EXPECT_EQ(DataHelper::GetInt("position_-2_2024-03-07"), 1);

    open();
    // Must come before init(), which drops the counts of other days from the stored file.
    SystemTime::set(DateTime::of(2024, 3, 8, 23, 59));
    init(oneADay);
    EXPECT_THAT(*Files::read(DataHelper::SAVER_PATH), testing::Not(testing::HasSubstr("2024-03-07")));
    EXPECT_EQ(play(-2), AdStatus::PLAYING);
    // The overall count is not tied to a day, so it goes on from the play of the day before.
    EXPECT_EQ(DataHelper::GetInt("VideoSuccessCount"), 2);
    EXPECT_EQ(show(-2), AdStatus::NO_READY);
    seconds(61);
    EXPECT_EQ(show(-2), AdStatus::PLAYING) << "midnight has passed while it ran";
}

TEST_F(AdConfigTest, ACountBelowZeroInTheStoreReadsAsNone) {
    open();
    Files::write(DataHelper::SAVER_PATH,
                 R"({"2024-03-07_pushitem_Video_a_u": "-100", "position_-2_2024-03-07": "-9"})");
    init(oneADay);
    // Taken literally, -100 would leave room for a hundred more plays. Read as 0, the first play
    // brings the count to 1 and the limit holds.
    EXPECT_EQ(play(-2), AdStatus::PLAYING);
    EXPECT_EQ(show(-2), AdStatus::NO_READY) << "a limit of one a day pays once";
    EXPECT_EQ(DataHelper::GetInt("2024-03-07_pushitem_Video_a_u"), 1);
    EXPECT_EQ(DataHelper::GetInt("position_-2_2024-03-07"), 1);
}

TEST_F(AdConfigTest, TheServersDateHoldsOverTheDevices) {
    start(videos(R"("p|a|k|u|1|1|1")", R"("dt": "2030-01-01 23:59:50", )"));
    SystemTime::set(DateTime::of(2040, 1, 1));
    EXPECT_EQ(AdHelper::GetDayKey(), "2030-01-01");
    // 23:59:50 plus 11 seconds crosses midnight, so the server's date moves on with the running
    // time.
    seconds(11);
    EXPECT_EQ(AdHelper::GetDayKey(), "2030-01-02");
}

TEST_F(AdConfigTest, APauseBeforeTheStoreHasLoadedLeavesItsFileAlone) {
    start(oneADay);
    play(-2);
    const auto stored = Files::read(DataHelper::SAVER_PATH);
    open();
    // No step follows, so the store has not been read yet. Saving on the pause would replace the
    // day's counts with an empty store.
    NAdsAPI::InitSDK();
    engine->setApplicationPaused(true);
    EXPECT_EQ(Files::read(DataHelper::SAVER_PATH), stored);

    // A link to the old file would follow a write in place, which is the kind that a power cut can leave half done.
    std::filesystem::create_hard_link(folder.path / DataHelper::SAVER_PATH, folder.path / "old");
    DataHelper::SetInt("new", 1);
    EXPECT_NE(Files::read(DataHelper::SAVER_PATH), stored);
    EXPECT_EQ(Files::read("old"), stored);
}

}  // namespace
}  // namespace ember::NAdModule
