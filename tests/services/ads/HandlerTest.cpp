/*
 * Checks the timers of GHandler in simulated and in real time: their callbacks run on the main
 * thread, one a frame when several are due together, and none runs once its game is gone.
 * Callbacks record into locals by reference, so each test steps the engine until they have run
 * before those locals go away.
 */
#include <chrono>
#include <thread>

#include "services/ads/AdTest.h"
#include "services/ads/bridge/Handler.h"

namespace ember::NAdModule {
namespace {

using HandlerTest = AdTest;

TEST_F(HandlerTest, TimersThatFireTogetherRunOneAFrameInOrder) {
    open();
    std::vector<std::pair<int, std::int64_t>> runs;
    for (int i = 0; i < 3; ++i)
        GHandler::WaitForMillSeconds(100, [&runs, i] { runs.emplace_back(i, Clock::frameCount()); });
    // Stopped straight away, so its callback must not run and must not take up a frame between the
    // others.
    GHandler::WaitForMillSeconds(100, [] { ADD_FAILURE(); }).stop();
    seconds(1);
    // The 100 ms are over at frame 6; the other two wait their turn in frames 7 and 8.
    EXPECT_THAT(runs, ElementsAre(std::pair(0, 6), std::pair(1, 7), std::pair(2, 8)));
}

TEST_F(HandlerTest, RealTimersReachTheMainThreadAndEndWithTheirGame) {
    constexpr int timerCount = 200;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int game = 0; game < 5; ++game) {
        open(/*isTimeSimulated=*/false);
        init(config(R"("data": [{"pool_type": 1, "ad_detail": ["p|a|k|u|1|99|1"]}])"));
        EXPECT_EQ(show(-1), AdStatus::PLAYING);

        int runs = 0;
        for (int i = 0; i < timerCount; ++i) {
            GHandler::WaitForMillSeconds(i % 20, [&runs, main = std::this_thread::get_id()] {
                EXPECT_EQ(std::this_thread::get_id(), main);
                ++runs;
            });
        }
        while (runs < timerCount) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            engine->step();
        }
        // These fire while the game is being taken down.
        for (int i = 0; i < timerCount; ++i) GHandler::WaitForMillSeconds(i % 3, [] { ADD_FAILURE(); });
        // The sleep of 0 to 2 ms shifts the teardown against timers of 0 to 2 ms. No step follows,
        // so a callback that still ran would have outlived its game.
        std::this_thread::sleep_for(std::chrono::milliseconds(game % 3));
    }
}

}  // namespace
}  // namespace ember::NAdModule
