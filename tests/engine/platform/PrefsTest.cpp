/*
 * Checks how preferences travel from memory to an SQLite file and back. Setting a value changes
 * what the game reads at once, a step or closing the engine commits it, and Prefs::committed tells
 * what the file holds. Several tests close the engine, alter the file directly and restart, then
 * look at the values and at the notices meant for the player. The engine has to be closed first,
 * since a save folder admits one user at a time.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <limits>

#include "Faults.h"
#include "TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/PrefsFile.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PrefsTest : public testing::Test {
protected:
    EngineOptions options() const { return {.contentFolder = EMBERWING_CONTENT, .saveFolder = folder.path}; }
    void restart() {
        engine.reset();
        engine.emplace(options());
    }
    void saveCoins(int coins) {
        Prefs::setInt("coins", coins);
        engine->step();
    }

    // Initialised from top to bottom: the file's path and the engine's options both read the
    // folder, so it must come first. Destruction runs the other way and closes the engine while
    // its folder still exists.
    TemporaryFolder folder;
    const fs::path file = folder.path / PrefsFile::name;
    std::optional<Engine> engine{options()};
};

TEST_F(PrefsTest, AStepCommitsItsWritesAndTheNextStartFindsThem) {
    Prefs::setInt("coins", -5);
    // The key is itself a piece of SQL, so it comes back intact only if it is handled as data and
    // not pasted into a statement.
    Prefs::setString("name'); DROP TABLE prefs;--", "沧澜");
    Prefs::setString("digits", "12");
    Prefs::setString("words", "twelve");
    Prefs::setInt("gone", 1);
    // Nothing has stepped yet, so the values exist in memory alone and the file's view is still
    // empty.
    EXPECT_EQ(Prefs::committed(), Json::object());
    engine->step();
    EXPECT_EQ(Prefs::committed()["coins"], Json(-5));

    Prefs::remove("gone");  // Closing commits too.
    restart();
    EXPECT_EQ(Prefs::getInt("coins"), -5);
    EXPECT_EQ(Prefs::getString("name'); DROP TABLE prefs;--"), "沧澜");
    EXPECT_EQ(Prefs::getString("digits"), "12");
    // Conversion goes one way: a text of digits reads as a number, but a number asked for as a
    // text gives the fallback, as "coins" does below.
    EXPECT_EQ(Prefs::getInt("digits", 7), 12);
    EXPECT_EQ(Prefs::getInt("words", 7), 7);
    EXPECT_EQ(Prefs::getString("coins", "none"), "none");
    EXPECT_FALSE(Prefs::has("gone"));
    EXPECT_THAT(Platform::takeNotices(), IsEmpty());
}

// What another tool, or an older build, may have put into the file.
TEST_F(PrefsTest, ANumberStoredInAnotherFormReadsAsThatNumberAndAnythingElseAsTheFallback) {
    // Whole numbers out of range are clamped, not wrapped: 4294967396 is 2^32 + 100 and would
    // become 100 if cut to 32 bits. Fractions are cut towards zero, so -3.9 gives -3. Cases that
    // expect -1 are those where the fallback is used, as no stored number here equals it.
    const struct {
        const char* stored;  // as SQLite writes a value
        int read;
    } cases[] = {{"-2147483649", std::numeric_limits<int>::min()},
                 {"4294967396", std::numeric_limits<int>::max()},
                 {"2147483648", std::numeric_limits<int>::max()},
                 {"-7", -7},
                 {"'500'", 500},
                 {"' 42 '", 42},
                 {"'1e12'", std::numeric_limits<int>::max()},
                 {"'1e400'", std::numeric_limits<int>::max()},  // beyond a double too
                 {"'-1e400'", std::numeric_limits<int>::min()},
                 {"'1e-400'", 0},
                 {"9e999", std::numeric_limits<int>::max()},  // an infinite real
                 {"-9e999", std::numeric_limits<int>::min()},
                 {"'-Infinity'", std::numeric_limits<int>::min()},
                 {"500.5", 500},
                 {"-3.9", -3},
                 {"x'353030'", 500},  // a blob of the digits
                 {"x'0102'", -1},
                 {"'five hundred'", -1},
                 {"'0x10'", -1},
                 {"'1e400 coins'", -1},
                 {"''", -1},
                 {"'nan'", -1}};
    // The INSERTs below need the prefs table, so a value is saved first, and the engine is closed
    // before the file is opened by hand.
    saveCoins(1);
    engine.reset();
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        for (int i = 0; const auto& each : cases) {
            // The stored form is pasted in as SQL on purpose, so that SQLite itself gives the
            // value its type: integer, real, text or blob. The index in the key pairs each row
            // with its case when the values are read back.
            const std::string insert = concat("INSERT INTO prefs VALUES ('key", i++, "', ", each.stored, ")");
            EXPECT_EQ(sqlite3_exec(database, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << insert;
        }
        sqlite3_close(database);
    }
    restart();
    for (int i = 0; const auto& each : cases)
        EXPECT_EQ(Prefs::getInt(concat("key", i++), -1), each.read) << each.stored;
    EXPECT_THAT(Platform::takeNotices(), IsEmpty());
}

TEST_F(PrefsTest, ATextLongerThanAnyKeyNeedsReadsAsMissingAndLeavesTheSave) {
    // The two texts lie on either side of the limit: one of exactly the longest length, which must
    // be read, and one a single character longer, which must not.
    const std::string longest(Prefs::longestText, '7'), tooLong = longest + '7';
    saveCoins(1);
    engine.reset();
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(database, "INSERT INTO prefs VALUES (?, ?)", -1, &insert, nullptr);
        for (const auto& [key, value] :
             {std::pair<std::string, std::string>("video", tooLong), {tooLong, "1"}, {"longest", longest}}) {
            // SQLite copies a text bound as transient, so the strings need not outlive the call.
            // The statement must be reset after each step before it can be bound again.
            sqlite3_bind_text(insert, 1, key.data(), toInt(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, value.data(), toInt(value.size()), SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_close(database);
    }
    restart();
    EXPECT_EQ(Prefs::getString("video", "none"), "none");
    // The text is all sevens and would clamp to the largest int if it were parsed, so -1 shows
    // that its length rules it out first.
    EXPECT_EQ(Prefs::getInt("video", -1), -1);
    EXPECT_FALSE(Prefs::has(tooLong));
    EXPECT_EQ(Prefs::getString("longest"), longest);
    Prefs::setString("name", tooLong);
    EXPECT_FALSE(Prefs::has("name"));
    engine->step();
    const Json committed = Prefs::committed();
    // Only "coins" and "longest" count. The rows with an overlong key or value are passed over
    // without being taken for damage, and the overlong name set above never gets in.
    EXPECT_EQ(committed.members().size(), 2);
    EXPECT_EQ(committed["coins"], Json(1));
    EXPECT_THAT(Platform::takeNotices(), IsEmpty());
}

TEST_F(PrefsTest, AFileThatReadsButTakesNoWritesIsSetAsideAndWrittenAfreshFromTheValuesHeld) {
    // Each shape still answers a SELECT of key and value but stops an insert: a plain view takes
    // no writes, the trigger aborts them, and with a third column two bare values no longer fill a
    // row.
    const char* const shapes[] = {
        "ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT key, value FROM kept",
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END",
        "ALTER TABLE prefs ADD COLUMN extra NOT NULL DEFAULT 0",
    };
    for (int number = 1; const char* shape : shapes) {
        SCOPED_TRACE(shape);
        restart();
        saveCoins(1);
        Prefs::setString("name", "沧澜");
        engine.reset();
        {
            sqlite3* database = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(database, shape, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(database);
        }
        restart();
        EXPECT_EQ(Prefs::getInt("coins"), 1);
        // This write is what uncovers the trouble, as reading went well. The file is then moved
        // aside and a new one made.
        saveCoins(2);
        EXPECT_EQ(Prefs::committed()["coins"], Json(2));
        const std::string aside = "prefs.db.damaged-" + std::to_string(number++);
        EXPECT_THAT(Platform::takeNotices(), ElementsAre(HasSubstr(aside)));
        restart();
        EXPECT_EQ(Prefs::getInt("coins"), 2);
        // The name was not touched since the restart, so finding it here proves that all the
        // values held were written to the new file, not just the changed one.
        EXPECT_EQ(Prefs::getString("name"), "沧澜");
        EXPECT_TRUE(fs::exists(folder.path / aside));
    }
}

TEST_F(PrefsTest, AFileLockedByAnotherIsKeptAndWrittenOnceTheLockIsGone) {
    saveCoins(1);
    // The first value must have reached the file before the lock is taken, since it is what the
    // file is expected to hold while locked.
    Prefs::committed();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The exclusive transaction keeps this write out, and the file still shows 1. A lock is not
    // damage, so the file stays where it is. The next write after the rollback gets through, and
    // the player hears of both the failure and the recovery.
    saveCoins(2);
    EXPECT_EQ(Prefs::committed()["coins"], Json(1));
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    saveCoins(3);
    EXPECT_EQ(Prefs::committed()["coins"], Json(3));
    EXPECT_THAT(Platform::takeNotices(), ElementsAre(HasSubstr("写入失败"), HasSubstr("恢复正常")));
    EXPECT_FALSE(fs::exists(folder.path / "prefs.db.damaged-1"));
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideUntouchedAndThePlayerIsTold) {
    for (int i = 0; i < 300; ++i) Prefs::setInt("key" + std::to_string(i), i);
    engine.reset();
    const std::string sound = *Disk::read(file);
    // SQLite by itself would take an empty file for a new database, so that case has to be noticed
    // separately. The last one lacks a single byte.
    const std::string damages[] = {"", "not a database", sound.substr(0, sound.size() / 2),
                                   sound.substr(0, sound.size() - 1)};

    for (int number = 1; const std::string& damaged : damages) {
        Disk::write(file, damaged);
        restart();
        const std::string aside = "prefs.db.damaged-" + std::to_string(number++);
        EXPECT_THAT(Platform::takeNotices(), ElementsAre(HasSubstr(aside)));
        EXPECT_FALSE(Prefs::has("key1"));
        saveCoins(3);
        restart();
        EXPECT_EQ(Prefs::getInt("coins"), 3);
        // The file set aside must match the damaged bytes exactly: opening it may not repair or
        // alter it.
        EXPECT_EQ(Disk::read(folder.path / aside), damaged);
        // The next round overwrites the file, so no engine may have it open by then.
        engine.reset();
    }
}

TEST_F(PrefsTest, AFailedWriteKeepsTheOldSaveIsReportedOnceAndIsTriedAgain) {
    saveCoins(1);
    // Makes sure 1 is in the file before the disk fills, because that is the old value the failed
    // writes must leave.
    Prefs::committed();
    Json whileFull;
    {
        const FullDisk full;
        saveCoins(2);
        Prefs::committed();
        saveCoins(3);
        whileFull = Prefs::committed();
    }
    EXPECT_EQ(whileFull["coins"], Json(1));
    EXPECT_THAT(Platform::takeNotices(), ElementsAre(HasSubstr("写入失败")));
    // The disk has room again, and closing the engine tries once more with the newest value, so 3
    // is found although its first write failed.
    restart();
    EXPECT_EQ(Prefs::getInt("coins"), 3);
}

TEST_F(PrefsTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
    engine.reset();
    // A folder in place of the file cannot be opened as a database. The game goes on with values
    // in memory, and the folder must still be there after closing, when a last write might have
    // replaced it.
    fs::create_directory(file);
    restart();
    saveCoins(1);
    EXPECT_THAT(Platform::takeNotices(), ElementsAre(HasSubstr("无法读取")));
    engine.reset();
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(PrefsTest, ASecondCopyIsRefused) {
    EXPECT_THROW(PrefsFile{folder.path}, SaveInUse);
    engine.reset();
    EXPECT_NO_THROW(PrefsFile{folder.path});
}

/// Spends coins on gems for ever, and writes to `report` each count of gems that it knows to be committed.
[[noreturn]] void buyUntilKilled(const EngineOptions& options, int report) {
    Engine engine(options);
    for (int gems = Prefs::getInt("gems") + 1;; ++gems) {
        Prefs::setInt("coins", -gems);
        Prefs::setInt("gems", gems);
        engine.step();
        // Two steps out of three go by without asking what is committed, which lets a kill fall
        // while writes may still be under way.
        if (gems % 3 != 0) continue;
        const int committed = Prefs::committed()["gems"].asInt();
        if (write(report, &committed, sizeof committed) < 0) std::_Exit(1);
    }
}

// EMBERWING_KILLS sets the number of rounds.
TEST_F(PrefsTest, AKillAtAnyMomentLeavesAWholeSaveWithAllThatWasCommitted) {
    const char* wanted = std::getenv("EMBERWING_KILLS");
    RandomStream random;
    // Without the variable there are 20 rounds. A text that is not a number gives 0, and so no
    // rounds.
    for (int round = wanted ? std::atoi(wanted) : 20; round > 0; --round) {
        // The child opens the same save, so the parent has to let go of it before the fork.
        engine.reset();
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const long killedAfter = random.range(1, 40'000);  // microseconds
        const pid_t child = fork();
        if (child == 0) {
            armKill(killedAfter);
            buyUntilKilled(options(), report[1]);
        }
        // The parent must close its own writing end, or the reading loop below would wait for ever
        // instead of meeting the end of the pipe.
        close(report[1]);
        waitpid(child, nullptr, 0);
        // Each report overwrites the one before, which leaves the newest. It stays 0 if the child
        // died before reporting.
        int committed = 0;
        while (read(report[0], &committed, sizeof committed) > 0) continue;
        close(report[0]);

        restart();
        ASSERT_THAT(Platform::takeNotices(), IsEmpty());
        ASSERT_EQ(Prefs::getInt("coins"), -Prefs::getInt("gems"));
        // The save may be ahead of the last report, as a commit can land just before the kill, but
        // it may not be behind.
        ASSERT_GE(Prefs::getInt("gems"), committed);
    }
}

TEST_F(PrefsTest, FilesAndTheDeviceIdStayWithTheSaveAndInsideItsFolder) {
    const std::string id = Device::uniqueId();
    EXPECT_TRUE(Files::write("configs/a.conf", "old"));
    bool isWrittenWhileFull = true;
    {
        const FullDisk full;
        isWrittenWhileFull = Files::write("configs/a.conf", "new");
    }
    EXPECT_FALSE(isWrittenWhileFull);
    // One path climbs out directly, one is absolute, one climbs out by way of a subfolder, and the
    // last is empty.
    for (const char* outside : {"../a", "/tmp/a", "configs/../../a", ""}) EXPECT_FALSE(Files::write(outside, "x"));
    restart();
    EXPECT_EQ(Files::read("configs/a.conf"), "old");
    EXPECT_EQ(Files::read("configs"), std::nullopt);
    EXPECT_EQ(Device::uniqueId(), id);
}

}  // namespace
}  // namespace ember
