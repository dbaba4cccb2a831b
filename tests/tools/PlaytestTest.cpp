/*
 * Checks the text commands and the command-line options through which a playtest drives the game.
 * Options, whether set directly or parsed from arguments, go into game.options and take effect at
 * game.start(), so each test fills them first. After that, lines go through answerCommand() and
 * the JSON answers are compared with Clock, Data and Prefs, which show what really happened in the
 * game.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "GameTest.h"
#include "TemporaryFolder.h"
#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "engine/base/Clock.h"
#include "engine/platform/Prefs.h"
#include "playtest/Commands.h"

namespace ember {
namespace {

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, RefusesABadLineWithoutTakingAStep) {
    game.start();
    const auto stepsBefore = Clock::frameCount();
    // Covers an empty line, an unknown word, missing, surplus and negative arguments, names that
    // nothing bears, and a chapter out of range.
    for (const char* line :
         {"", "dance", "frames", "frames -1", "frames 1 2", "state now", "tap", "tap No/Such/Control", "drag 1 2 3",
          "key", "invoke Nobody Nothing", "send Nobody Nothing", "chapter 9999"}) {
        const Json answer = answerCommand(game, line);
        EXPECT_FALSE(answer["ok"].asBool()) << line;
        EXPECT_TRUE(answer["error"].isString()) << line;
    }
    // Even "frames 1 2", whose first argument is good, must be refused before a frame runs.
    EXPECT_EQ(Clock::frameCount(), stepsBefore);

    // Extra blanks and the carriage return of a Windows line end are skipped, and the count still
    // arrives as 3.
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
    // One visit at the start plus one added in play gives 2; a restart from the starting prefs
    // would answer 1.
    EXPECT_EQ(answerCommand(game, "prefs")["prefs"]["visits"].asInt(), 2);
}

TEST_F(PlaytestTest, TheCommandLineFillsTheStoreAndChangesTheFirstScene) {
    const TemporaryFolder folder;
    const auto prefsFile = folder.path / "prefs.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the options read it.
    std::ofstream(prefsFile) << R"({"Coin": 4321, "PassChapterI": 3, "note": "kept"})";
    CLI::App app;
    game.options.addTo(app);
    const std::vector<std::string> words{"--prefs", prefsFile.string(),        "--set", "Data.channelType=XiaoMi",
                                         "--set",   "ChapterMgr.maxEnemyNum=7"};
    // The first entry stands for the program's name, which the parser skips. The others point into
    // `words`, which must therefore stay unchanged until parse() is done.
    std::vector<const char*> argv{"playtest"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    app.parse(static_cast<int>(argv.size()), argv.data());
    game.start();

    EXPECT_EQ(Data::self->channelType, ChannelType::XiaoMi);
    EXPECT_EQ(ChapterMgr::self->maxEnemyNum, 7);
    EXPECT_EQ(Data::self->saveCoin, 4321);
    // Chapter 3 is the last one passed, so chapter 4 is open.
    EXPECT_EQ(Data::self->GetMaxUnlockChapterI(), 4);
    Data::self->saveCoin -= 21;
    Data::self->SetSaveData();
    game.frames();
    const Json prefs = answerCommand(game, "prefs")["prefs"];
    EXPECT_EQ(prefs["Coin"].asInt(), 4300);
    // The game has no use for this key, yet saving must carry it along with the coins, now 4321 -
    // 21 = 4300.
    EXPECT_EQ(prefs["note"].asString(), "kept");
    EXPECT_EQ(answerCommand(game, "state")["level"].asString(), "Main");
}

TEST_F(PlaytestTest, RefusesEachBadOptionAndTakesAGoodSeed) {
    // Builds a new App for each call, so nothing parsed earlier lingers in the parser; the target
    // is the same game.options throughout.
    const auto parse = [&](std::vector<const char*> argv) {
        CLI::App app;
        game.options.addTo(app);
        argv.insert(argv.begin(), "playtest");
        app.parse(static_cast<int>(argv.size()), argv.data());
    };
    // The second seed is 2^64, one more than 64 bits hold. The other entries break a number, a
    // size, a platform, an assignment or a path.
    const std::vector<std::vector<const char*>> refused{{"--seed", "-1"},       {"--seed", "18446744073709551616"},
                                                        {"--seed", "x"},        {"--seed", "1.5"},
                                                        {"--seed", ""},         {"--size", "0x540"},
                                                        {"--size", "960"},      {"--platform", "ios"},
                                                        {"--set", "Data.coin"}, {"--set", "Nobody.field=1"},
                                                        {"--prefs", "/nowhere"}};
    for (const auto& argv : refused) EXPECT_ANY_THROW(parse(argv)) << argv[0] << ' ' << argv[1];

    // 2^64 - 1 is the largest seed and must arrive without loss.
    parse({"--seed", "18446744073709551615"});
    EXPECT_EQ(game.options.seed, 18446744073709551615U);
}

}  // namespace
}  // namespace ember
