/*
 * Plays rewarded videos through VideoPlayManager and watches what they do to the game around them.
 * A video freezes time and music when it starts; afterwards both return to what the player's
 * settings and any remaining pause allow, whether the video paid, failed or was never answered.
 * The reward callback raises a counter, which shows that a video pays at most once.
 */
#include "core/time/PauseHold.h"
#include "services/ServicesTest.h"
#include "services/ads/NAdsAPI.h"
#include "services/video/VideoPlayManager.h"

namespace ember {
namespace {

constexpr const char* failureTip = "当前视频播放失败，请稍后再试！";

class VideoTest : public ServicesTest {
protected:
    void play() {
        VideoPlayManager::PlayVideo(-5, [this] { ++rewards; });
    }
    /// Until the pool's lock is open and its unit has been loaded again.
    void rest() { game.seconds(3.2); }
    std::pair<double, double> timeAndMusic() const { return {game.state().timeScale, game.state().musicVolume}; }

    // Time scale first, then music volume.
    static constexpr std::pair<double, double> frozen{0, 0}, running{1, 1};
    int rewards = 0;
};

TEST_F(VideoTest, AfterwardsThePlayersMusicSettingAndAnyPauseHold) {
    start();
    play();
    EXPECT_EQ(timeAndMusic(), frozen);
    rest();
    EXPECT_EQ(timeAndMusic(), running);

    data().saveIsMusic = false;
    // With a pause held and the music switched off, both values must stay at 0 after the video.
    // Restoring a plain 1 would override the player's setting and the other pause.
    const auto pause = PauseHold::taken();
    for (const Answer outcome : {Answer::Success, Answer::Failure}) {
        android().video = outcome;
        play();
        rest();
        EXPECT_EQ(timeAndMusic(), frozen);
    }
    // One from the first video and one from the successful round of the loop; the failed round
    // adds nothing.
    EXPECT_EQ(rewards, 2);
}

TEST_F(VideoTest, APauseGivenBackWhileItPlaysLeavesTheGameStill) {
    game.options.android.set("videoSeconds", 2);
    start();
    {
        // The screen that asked for it closes under it.
        const auto screen = PauseHold::taken();
        play();
        game.frames();
    }
    game.frames();
    // The screen's pause is gone, but the video runs for two seconds and keeps the game still by a
    // hold of its own.
    EXPECT_EQ(timeAndMusic(), frozen);
    rest();
    EXPECT_EQ(timeAndMusic(), running);
    EXPECT_EQ(rewards, 1);
}

TEST_F(VideoTest, ARequestThatEndsInAnErrorIsAnsweredAsAFailure) {
    start();
    for (const bool isSwitchedOff : {false, true}) {
        android().failingCalls = {"ShowAd"};
        NAdModule::NAdsAPI::closeAds = isSwitchedOff;
        play();
        // Checked without stepping a frame: the failure has to undo the freeze before PlayVideo
        // returns.
        EXPECT_EQ(timeAndMusic(), running);
        EXPECT_TRUE(game.sees(failureTip));
    }
    EXPECT_EQ(rewards, 0);
}

TEST_F(VideoTest, AnUnansweredVideoLetsTheGameGoOnAndMayStillPayOnce) {
    game.options.android.set("video", "never");
    start();
    play();
    game.setApplicationPaused(true);
    game.seconds(2);
    game.setApplicationPaused(false);
    // The limit falls between 89 and 90.1 seconds in the foreground. Had the 2 seconds in the
    // background counted, 91 would have passed here and the game would be running.
    game.seconds(89);
    EXPECT_EQ(timeAndMusic(), frozen) << "time in the background does not count";
    game.seconds(1.1);
    EXPECT_EQ(timeAndMusic(), running);

    const std::string late = R"({"revert": {"channel": "local", "unit": "video", "pool": 1}})";
    // The success is sent twice, and the second one must find the reward already paid.
    for (int i = 0; i < 2; ++i) receive("NAdModule.Core.LoadEvents", "onPlaySuccess", late);
    EXPECT_EQ(rewards, 1);
}

TEST_F(VideoTest, ThePlayersPlaceholderPaysOnlyWhenWatchedToItsEnd) {
    game.options.android.set("videoSeconds", 1);
    start();
    play();
    game.seconds(0.5);
    EXPECT_TRUE(game.sees("模拟广告"));
    EXPECT_EQ(rewards, 0);
    rest();
    EXPECT_EQ(rewards, 1);

    play();
    game.frames(2);
    game.tap("跳过");
    game.frames();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(timeAndMusic(), running);
}

TEST_F(VideoTest, TheEditorPaysAtOnceAndADesktopHasNoVideos) {
    for (const PlatformKind platform : {PlatformKind::Editor, PlatformKind::Desktop}) {
        game.options.platform = platform;
        game.restart();
        play();
        // The counter carries over between the rounds: the editor adds the one reward, and the
        // desktop leaves it at 1.
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(timeAndMusic(), running);
    }
}

}  // namespace
}  // namespace ember
