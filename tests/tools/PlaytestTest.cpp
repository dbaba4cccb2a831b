#include "GameTest.h"
#include "engine/base/Clock.h"
#include "engine/platform/Prefs.h"
#include "playtest/Commands.h"

namespace ember {
namespace {

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, RefusesABadLineWithoutTakingAStep) {
    game.start();
    const auto stepsBefore = Clock::frameCount();
    for (const char* line :
         {"", "dance", "frames", "frames -1", "frames 1 2", "state now", "tap", "tap No/Such/Control", "drag 1 2 3",
          "key", "invoke Nobody Nothing", "send Nobody Nothing", "chapter 9999"}) {
        const Json answer = answerCommand(game, line);
        EXPECT_FALSE(answer["ok"].asBool()) << line;
        EXPECT_TRUE(answer["error"].isString()) << line;
    }
    EXPECT_EQ(Clock::frameCount(), stepsBefore);

    EXPECT_EQ(answerCommand(game, " frames  3\r").dump(), R"({"ok":true})");
    EXPECT_EQ(Clock::frameCount(), stepsBefore + 3);
    EXPECT_EQ(answerCommand(game, "state")["level"].asString(), "Main");
}

TEST_F(PlaytestTest, ARestartFindsTheSaveAsTheGameLeftIt) {
    game.options.prefs.set("visits", 1);
    game.start();
    Prefs::setInt("visits", Prefs::getInt("visits") + 1);
    game.frames();
    game.restart();
    EXPECT_EQ(answerCommand(game, "prefs")["prefs"]["visits"].asInt(), 2);
}

}  // namespace
}  // namespace ember
