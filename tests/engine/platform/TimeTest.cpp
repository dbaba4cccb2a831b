/*
 * Checks date parsing, the simulated clock and one-shot timers. A simulated step lasts a sixtieth
 * of a second, so 59 steps fall just short of a second and the 60th completes it.
 */
#include <future>
#include <thread>

#include "engine/EngineTest.h"
#include "engine/base/Clock.h"
#include "engine/platform/SystemTime.h"
#include "engine/platform/Timer.h"

namespace ember {
namespace {

using TimeTest = EngineTest;

TEST(DateTime, ReadsOrdinaryTextsAndRefusesImpossibleOnes) {
    // A year may come first or last, a half second is dropped, and 2023 has no 29 February.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-07", "2024-03-07 00:00:00"},
        {"2024/3/7 9:05", "2024-03-07 09:05:00"},
        {"2024-02-29T23:59:58.5Z", "2024-02-29 23:59:58"},
        {"12/31/2023 08:00:01", "2023-12-31 08:00:01"},
        {"2023-02-29", "none"},
        {"2024-03-07 24:00", "none"},
        {"1709812800", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = DateTime::parse(text);
        EXPECT_EQ(time ? time->text() : "none", expected) << text;
    }
    // Ticks are tenths of a microsecond counted from the start of year 1.
    EXPECT_EQ(DateTime::of(1970, 1, 1).ticks, 621'355'968'000'000'000);
}

TEST_F(TimeTest, TheSimulatedDateRunsOnFromWhereItIsSetEvenWhilePaused) {
    SystemTime::set(DateTime::of(2024, 12, 31, 23, 59, 59));
    Clock::setTimeScale(0);
    steps(59);
    EXPECT_EQ(SystemTime::now().dayOfYear(), 366);
    steps(1);
    EXPECT_EQ(SystemTime::now().dayOfYear(), 1);
    EXPECT_EQ(SystemTime::secondsSinceStart(), 1);
}

TEST_F(TimeTest, SimulatedTimersFireOnceInOrderUnlessStopped) {
    std::string fired;
    Timer::start(1000, [&] { fired += "b"; });
    Timer::start(1000, [&] { fired += "c"; });
    // Started last but due first. All three fall due on the 60th step, so they are ordered by due
    // time and then by start.
    Timer::start(999, [&] { fired += "a"; });
    Timer::start(500, [&] { fired += "x"; }).stop();
    steps(59);
    EXPECT_EQ(fired, "");
    steps(1);
    EXPECT_EQ(fired, "abc");
    steps(120);
    EXPECT_EQ(fired, "abc");
}

TEST(RealTimer, FiresOnAnotherThreadAndDoesNotHoldUpTheEnd) {
    // Declared before the engine, so it outlives the timer that refers to it.
    std::promise<std::thread::id> firedOn;
    const Engine engine({.contentFolder = EMBERWING_CONTENT, .isTimeSimulated = false});
    // Still pending when the engine is destroyed, which must not wait the hour out.
    Timer::start(3'600'000, [] { FAIL(); });
    Timer::start(1, [&] { firedOn.set_value(std::this_thread::get_id()); });
    EXPECT_NE(firedOn.get_future().get(), std::this_thread::get_id());
}

}  // namespace
}  // namespace ember
