#include "services/ads/AdTest.h"

namespace ember::NAdModule {
namespace {

class AdLoaderTest : public AdTest {
protected:
    static std::string pool(std::string_view members) {
        return config(concat(R"("resetDelay": 2, "data": [{"pool_type": 1, )", members, "}]"));
    }
    // Names the unit the way the SDK hands it back, then steps 0.1 seconds so that the event is
    // handled before the caller looks.
    void report(const char* event, std::string_view unit) {
        const std::string text = concat(R"({"revert": {"channel": "p", "pool": 1, "unit": ")", unit, R"("}})");
        Android::sendMessage("__dynamic_event__", event, text);
        seconds(0.1);
    }
    std::vector<std::string> loadsIn(double duration) {
        seconds(duration);
        return takeLoads();
    }

    const std::string fourUnits =
        R"("ad_detail": ["p|a|k|A|1|9|4", "p|a|k|B|1|9|3", "p|a|k|C|1|9|2", "p|a|k|D|1|9|1"])";
};

TEST_F(AdLoaderTest, APoolIsFilledBestFirstAndNoFurtherThanItNeeds) {
    android->settings.adLoad = Answer::Never;
    start(pool(R"("cacheSize": 1, )" + fourUnits));
    EXPECT_THAT(takeLoads(), ElementsAre("A", "B"));

    start(pool(fourUnits));
    EXPECT_THAT(takeLoads(), ElementsAre("A", "B", "C"));
    for (const char* unit : {"C", "B", "unknown"}) report("onLoadSuccess", unit);
    EXPECT_THAT(takeLoads(), IsEmpty());
    play(-1);
    // A has never been answered, so B is the best ready unit. Showing it makes room for B itself
    // and for D, the next one not yet asked for.
    EXPECT_THAT(takeLoads(), ElementsAre("B", "D")) << "the best ready unit was shown";
}

TEST_F(AdLoaderTest, AnUnansweredLoadTimesOutButALateAnswerStillCounts) {
    android->settings.adLoad = Answer::Never;
    start(pool(R"("batchSize": 1, "cacheSize": 1, )" + fourUnits));
    EXPECT_THAT(loadsIn(59), ElementsAre("A"));
    // The load of A expires between 59 and 61 seconds, and the pool moves on to the next unit.
    EXPECT_THAT(loadsIn(2), ElementsAre("B"));
    report("onLoadSuccess", "A");
    EXPECT_EQ(show(-1), AdStatus::PLAYING);

    report("onLoadSuccess", "B");
    EXPECT_THAT(loadsIn(120), IsEmpty()) << "an answered load does not time out";
}

TEST_F(AdLoaderTest, ALoadAnsweredTwiceReadiesItsUnitOnce) {
    android->settings.adLoad = Answer::Never;
    start(pool(R"("ad_detail": ["p|a|k|A|1|9|1"])"));
    EXPECT_THAT(takeLoads(), ElementsAre("A"));
    report("onLoadSuccess", "A");
    report("onLoadSuccess", "A");
    EXPECT_EQ(play(-1), AdStatus::PLAYING);
    EXPECT_THAT(takeLoads(), ElementsAre("A")) << "the pool has run dry";
    // The new load of A is unanswered. Had the doubled success queued the unit twice, this would
    // still play.
    EXPECT_NE(show(-1), AdStatus::PLAYING);
}

TEST_F(AdLoaderTest, AFailedUnitIsHeldBackForHalfAMinute) {
    android->settings.adLoad = Answer::Never;
    start(pool(R"("ad_detail": ["p|a|k|A|1|9|1"])"));
    takeLoads();
    report("onLoadFail", "A");
    seconds(29);
    // A close makes the pool look for units to load. At about 29 seconds A is still held back;
    // past 30 the same event loads it again.
    report("onClose", "A");
    EXPECT_THAT(loadsIn(1), IsEmpty());
    report("onClose", "A");
    EXPECT_THAT(takeLoads(), ElementsAre("A"));
}

TEST_F(AdLoaderTest, AUnitThatKeepsFailingIsGivenUpUntilTheReset) {
    android->settings.adLoad = Answer::Failure;
    start(pool(R"("ad_detail": ["p|a|k|A|1|9|1"])"));
    // Three attempts fit into 130 seconds, and then the unit is left alone for the next 100.
    EXPECT_THAT(loadsIn(130), testing::SizeIs(3));
    EXPECT_THAT(loadsIn(100), IsEmpty());
    android->settings.adLoad = Answer::Success;
    // The reset brings A back within this span, and the load now succeeds, so one request is
    // enough.
    EXPECT_THAT(loadsIn(125), ElementsAre("A"));
    EXPECT_EQ(show(-1), AdStatus::PLAYING);

    android->settings.adLoad = Answer::Failure;
    // A unit of this channel is given up after two attempts instead of three.
    start(pool(R"("ad_detail": ["huaweiad|a|k|H|1|9|1"])"));
    EXPECT_THAT(loadsIn(130), testing::SizeIs(2));
}

}  // namespace
}  // namespace ember::NAdModule
