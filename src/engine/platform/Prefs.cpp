/*
 * Keeps preferences in a map that the getters and setters use directly, and saves them as whole
 * snapshots. A change only raises a flag; `commit` then copies the map to the `Writer`, whose
 * thread does the slow disk work and retries after a failure. Without a folder there is no writer,
 * and the committed copy stays in memory. `committed` shows the last saved state, not changes
 * still waiting for a commit.
 */
#include "engine/platform/Prefs.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "engine/base/Console.h"
#include "engine/base/Math.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PrefsFile.h"

namespace ember::Prefs {
namespace {

/// Takes snapshots of the store to disk on its own thread. A newer snapshot overtakes one that still waits.
class Writer {
public:
    Writer(std::unique_ptr<PrefsFile> file, PrefValues onDisk) : file_(std::move(file)), onDisk_(std::move(onDisk)) {}

    void submit(PrefValues snapshot) {
        // When the file may not be stored, the snapshot is dropped, and `settle` goes on reporting
        // what was loaded.
        if (!file_->mayStore()) return;
        const std::lock_guard guard(lock_);
        waiting_ = std::move(snapshot);
        isSettled_ = false;
        changed_.notify_all();
    }

    /// What is on disk once the latest snapshot has been tried.
    PrefValues settle() {
        std::unique_lock guard(lock_);
        // A failed attempt settles too, so this does not wait for the disk to recover; `onDisk_`
        // then still holds the older values.
        changed_.wait(guard, [this] { return isSettled_; });
        return onDisk_;
    }

private:
    static constexpr std::chrono::seconds retryInterval{1};

    void work(const std::stop_token& stop) {
        std::unique_lock guard(lock_);
        // After a stop this still returns true while a snapshot waits, so the last one gets its
        // attempt before the thread ends.
        while (changed_.wait(guard, stop, [this] { return waiting_.has_value(); })) {
            // Read before the attempt. If the stop arrives during it, a failed snapshot is put
            // back and tried once more; after that it is given up, or the loop would never end.
            const bool isLastChance = stop.stop_requested();
            PrefValues snapshot = *std::exchange(waiting_, std::nullopt);
            // Unlocked while the disk works, so that `submit` does not hold up the game.
            guard.unlock();
            const bool isStored = tryToStore(snapshot);
            guard.lock();

            // A snapshot submitted during the attempt has yet to be tried, so the state is not
            // settled.
            isSettled_ = !waiting_;
            if (isStored) {
                onDisk_ = std::move(snapshot);
            } else if (!waiting_ && !isLastChance) {
                // Put back only when nothing newer waits, so an old snapshot cannot overwrite a
                // later one. `isSettled_` stays true, as this one has been tried.
                waiting_ = std::move(snapshot);
            }
            changed_.notify_all();
            // Spaces the retries a second apart. A new snapshot or a stop ends the pause early.
            if (!isStored) changed_.wait_for(guard, stop, retryInterval, [this] { return !isSettled_; });
        }
    }

    /// The player hears of a failure once, and again when it is over.
    bool tryToStore(const PrefValues& snapshot) {
        try {
            file_->store(snapshot);
            if (std::exchange(isFailing_, false)) Platform::postNotice("存档已恢复正常，进度已保存。");
        } catch (const std::exception& error) {
            // Later failures in a row return here, without a second notice.
            if (std::exchange(isFailing_, true)) return false;
            Console::error(concat("cannot write the save: ", error.what()));
            Platform::postNotice("存档写入失败，请检查磁盘空间和权限。原存档完好，游戏会自动重试。");
        }
        return !isFailing_;
    }

    const std::unique_ptr<PrefsFile> file_;
    // Used by the writer's thread alone, hence outside the lock.
    bool isFailing_ = false;

    std::mutex lock_;
    std::condition_variable_any changed_;
    PrefValues onDisk_;
    std::optional<PrefValues> waiting_;
    bool isSettled_ = true;

    // Declared last: the thread starts once the other members exist, and is stopped and joined
    // before they are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

/// Keys and texts beyond `longestText` come only from damage, and would be copied and written in every commit.
bool isTooLong(std::string_view key, const PrefValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return key.size() > longestText || (text && text->size() > longestText);
}

void reportTooLong(std::string_view key, const PrefValue& value) {
    constexpr std::size_t shownLength = 40;
    const std::size_t length = std::holds_alternative<std::string>(value) ? std::get<std::string>(value).size() : 0;
    Console::error(concat("the save's ", key.substr(0, shownLength), key.size() > shownLength ? "…" : "", " is ",
                          std::max(key.size(), length), " bytes long, beyond what any key needs; it reads as missing"));
}

/// What a text that holds a number reads as.
std::optional<int> intOfText(std::string_view text) {
    const std::string number(trim(text));
    // Hexadecimal is no number that a save holds.
    if (number.empty() || number.find_first_of("xX") != std::string::npos) return std::nullopt;
    // A fixed locale keeps the decimal point a point, whatever locale the program has set.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    char* end = nullptr;
    // Beyond a double, overflow gives an infinity and underflow zero: the nearest int either way.
    const double value = strtod_l(number.c_str(), &end, plain);
    // The whole text has to be a number: "12abc" gives nothing, while "1e3" reads as 1000.
    if (end != number.c_str() + number.size() || std::isnan(value)) return std::nullopt;
    return toInt(value);
}

struct Store {
    // Runs before the members go, so a last change still reaches the writer, whose own destruction
    // then waits for the attempt.
    ~Store() { commit(); }

    template <class T>
    const T* find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void set(std::string_view key, PrefValue value) {
        if (isTooLong(key, value)) {
            reportTooLong(key, value);
            // The old value goes as well, so that the key reads as missing and not as something
            // outdated.
            return remove(key);
        }
        const auto found = values.find(key);
        // Setting an equal value causes no disk write. The type counts: the number 5 and the text
        // "5" differ.
        if (found != values.end() && found->second == value) return;
        values[std::string(key)] = std::move(value);
        isChanged = true;
    }

    void remove(std::string_view key) {
        if (values.erase(std::string(key)) > 0) isChanged = true;
    }

    /// What a save brought that the store does not keep.
    void dropTooLong() {
        const auto dropped = std::erase_if(values, [](const auto& entry) {
            const bool isDropped = isTooLong(entry.first, entry.second);
            if (isDropped) reportTooLong(entry.first, entry.second);
            return isDropped;
        });
        // Marks the store as changed, so that the next commit takes the dropped entries off the
        // disk too.
        if (dropped > 0) isChanged = true;
    }

    void commit() {
        // Without a change since the last commit nothing is copied, which makes a call in every
        // step cheap.
        if (!std::exchange(isChanged, false)) return;
        if (writer) {
            writer->submit(values);
        } else {
            committedInMemory = values;
        }
    }

    PrefValues values;
    bool isChanged = false;
    std::optional<Writer> writer;
    PrefValues committedInMemory;
};

Store& store() {
    return perGame<Store>();
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    // A number is returned as it is; a text is tried as one, so "42" gives 42 and "12abc" the
    // fallback.
    if (const int* value = store().find<int>(key)) return *value;
    const std::string* text = store().find<std::string>(key);
    return text ? intOfText(*text).value_or(fallback) : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    // A key that holds a number gives the fallback here: nothing is converted to text, though
    // `has` reports the key.
    const std::string* value = store().find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool has(std::string_view key) {
    return store().values.contains(key);
}

void setInt(std::string_view key, int value) {
    store().set(key, value);
}

void setString(std::string_view key, std::string_view value) {
    store().set(key, std::string(value));
}

void remove(std::string_view key) {
    store().remove(key);
}

void clear() {
    store().values.clear();
    store().isChanged = true;
}

Json committed() {
    Json result = Json::object();
    // Waits until the writer has tried the latest snapshot. Either branch yields a copy, which the
    // loop keeps alive.
    for (const auto& [key, value] : store().writer ? store().writer->settle() : store().committedInMemory) {
        result.members().emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    return result;
}

void open(const std::string& folder, const Json& preset) {
    if (!folder.empty()) {
        auto file = std::make_unique<PrefsFile>(folder);
        store().values = file->load();
        // The writer is given the values as loaded, before the overlong ones are dropped, because
        // those are still on disk.
        store().writer.emplace(std::move(file), store().values);
        store().dropTooLong();
    }
    if (preset.isNull()) return;
    for (const auto& [key, value] : preset.members()) {
        // Preset values replace saved ones of the same key, and pass the same length check through
        // `set`.
        store().set(key, value.isString() ? PrefValue(value.asString()) : PrefValue(value.asInt()));
    }
    commit();
}

void commit() {
    store().commit();
}

}  // namespace ember::Prefs
