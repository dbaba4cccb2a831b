#include "engine/platform/PrefsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <memory>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"

namespace ember {
namespace fs = std::filesystem;
namespace {

/// The file's own bytes are wrong, as against a disk or a permission that is in the way.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <auto release>
using Releaser = decltype([](auto* handle) { release(handle); });

class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, Releaser<sqlite3_finalize>>;

    Database(const fs::path& path, int flags) {
        constexpr int patienceMilliseconds = 1000;
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
        handle_.reset(handle);
        check(result);
        sqlite3_busy_timeout(handle, patienceMilliseconds);
    }

    void run(const char* sql) { check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    /// Whether it gave a row.
    bool advance(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    static std::string text(const Statement& row, int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
    }

    std::string ask(const char* sql) {
        const Statement statement = prepare(sql);
        return advance(statement) ? text(statement, 0) : std::string();
    }

private:
    int check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const std::string reason = sqlite3_errmsg(handle_.get());
        // A plain error or a broken constraint from our fixed statements means that the table is not what we wrote:
        // a view, an extra column, a trigger that refuses.
        constexpr int primaryCode = 0xFF;  // an extended code keeps the primary one in its low byte
        const int kind = result & primaryCode;
        if (kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB || kind == SQLITE_ERROR || kind == SQLITE_CONSTRAINT) {
            throw Damaged(reason);
        }
        throw std::runtime_error(reason);
    }

    // Closing it rolls back an unfinished transaction.
    std::unique_ptr<sqlite3, Releaser<sqlite3_close>> handle_;
};

int nearestInt(sqlite3_int64 value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<sqlite3_int64>(value, Limits::min(), Limits::max()));
}

PrefValues readAll(const fs::path& path) {
    // Opened for writing, so that it can undo a commit that a crash cut short.
    Database database(path, SQLITE_OPEN_READWRITE);
    if (const std::string verdict = database.ask("PRAGMA integrity_check(1)"); verdict != "ok") throw Damaged(verdict);
    // SQLite reads the missing end of a last page as zeros.
    const std::string size = database.ask("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
    if (fs::file_size(path) < std::stoull(size)) throw Damaged("the file is cut short");

    // An integer beyond an int is kept as the nearest one. Any other value is kept as its text, which a reader of
    // numbers still takes where it holds one.
    PrefValues values;
    for (const auto row = database.prepare("SELECT key, value FROM prefs"); database.advance(row);) {
        const bool isInteger = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
        values[Database::text(row, 0)] =
            isInteger ? PrefValue(nearestInt(sqlite3_column_int64(row.get(), 1))) : PrefValue(Database::text(row, 1));
    }
    return values;
}

void writeAll(const fs::path& path, const PrefValues& values) {
    Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.run(
        "PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value NOT NULL); DELETE FROM prefs");
    const auto insert = database.prepare("INSERT INTO prefs VALUES (?, ?)");
    const auto bindText = [&](int index, const std::string& text) {
        sqlite3_bind_text64(insert.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    };
    for (const auto& [key, value] : values) {
        bindText(1, key);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(insert.get(), 2, *number);
        } else {
            bindText(2, std::get<std::string>(value));
        }
        database.advance(insert);
        sqlite3_reset(insert.get());
    }
    database.run("COMMIT");
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

}  // namespace

PrefsFile::PrefsFile(const fs::path& folder) : path_(fs::absolute(folder) / name) {
    try {
        claimFolder();
    } catch (const std::system_error&) {
        // There is no folder and so no save to lose. The first store tries again, and reports.
    }
}

void PrefsFile::claimFolder() {
    if (claim_) return;
    const fs::path folder = path_.parent_path();
    fs::create_directories(folder);
    // The lock is on the folder itself: it needs no right to write, and ends with the process however that ends.
    claim_.emplace(folder, O_RDONLY | O_DIRECTORY);
    if (::flock(claim_->number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    claim_.reset();
    throw SaveInUse(concat("the game is already running: another copy is using the save in ", folder.string()));
}

PrefValues PrefsFile::load() {
    try {
        try {
            return fs::exists(path_) ? readAll(path_) : PrefValues();
        } catch (const Damaged& damage) {
            Console::error(concat(path_.string(), " is damaged: ", damage.what()));
            setAside("游戏将从头开始");
        }
    } catch (const std::exception& error) {
        Console::error(concat("cannot read ", path_.string(), ": ", error.what()));
        Platform::postNotice("无法读取存档。原存档保持不变，本次游戏的进度不会保存。");
        mayStore_ = false;
    }
    return {};
}

void PrefsFile::setAside(std::string_view whatFollows) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = withSuffix(path_, concat(".damaged-", number));
    }
    Disk::rename(path_, aside);
    std::error_code noJournal;
    fs::rename(withSuffix(path_, "-journal"), withSuffix(aside, "-journal"), noJournal);
    Platform::postNotice(concat("存档已损坏，", whatFollows, "。原文件已另存为 ", aside.filename().string(), "。"));
}

void PrefsFile::store(const PrefValues& values) {
    claimFolder();
    if (fs::exists(path_)) {
        try {
            return writeAll(path_, values);
        } catch (const Damaged& damage) {
            // It could be read, so the values held are all that it had: they start a file that takes writes. Once
            // only, so that a disk which damages every file is not filled with copies.
            if (hasWrittenAfresh_) throw;
            Console::error(concat(path_.string(), " takes no writes: ", damage.what()));
            setAside("已按当前进度重新保存");
            hasWrittenAfresh_ = true;
        }
    }

    // The file gets its name only when it is complete, so an empty one is always damage and never a first start.
    const fs::path draft = withSuffix(path_, ".new");
    for (const fs::path& stale : {draft, withSuffix(draft, "-journal"), withSuffix(path_, "-journal")}) {
        fs::remove(stale);
    }
    writeAll(draft, values);
    Disk::rename(draft, path_);
}

}  // namespace ember
