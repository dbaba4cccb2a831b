/*
 * Keeps the latest log lines and the failure count in one object for the whole process, guarded by
 * its mutex. It is not part of the per-game state, so `reset` has to clear it for a new game.
 */
#include "engine/base/Console.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/base/Table.h"

namespace ember {
namespace {

constexpr std::size_t keptLines = 2000;

struct Log {
    std::mutex mutex;
    std::deque<std::string> lines;
    int failures = 0;
    bool isEchoed = false;
} theLog;

}  // namespace

void Console::log(std::string_view line) {
    const std::scoped_lock lock(theLog.mutex);
    // When full, the oldest line makes room for the new one.
    if (theLog.lines.size() == keptLines) theLog.lines.pop_front();
    theLog.lines.emplace_back(line);
    // Written under the lock, so echoed lines come out in the order they are kept.
    if (theLog.isEchoed) std::fprintf(stderr, "%s\n", theLog.lines.back().c_str());
}

void Console::warn(std::string_view line) {
    log(concat("warning: ", line));
}

void Console::error(std::string_view line) {
    log(concat("error: ", line));
}

void Console::reportFailure(std::string_view where, std::string_view what) {
    // Must come before the lock below: `log` takes the same mutex, which a thread cannot lock
    // twice.
    log(concat("failed: ", where, ": ", what));
    const std::scoped_lock lock(theLog.mutex);
    ++theLog.failures;
}

int Console::failureCount() {
    const std::scoped_lock lock(theLog.mutex);
    return theLog.failures;
}

std::vector<std::string> Console::takeLines() {
    const std::scoped_lock lock(theLog.mutex);
    std::vector<std::string> lines(theLog.lines.begin(), theLog.lines.end());
    theLog.lines.clear();
    return lines;
}

void Console::setEcho(bool isOn) {
    const std::scoped_lock lock(theLog.mutex);
    theLog.isEchoed = isOn;
}

void Console::reset() {
    const std::scoped_lock lock(theLog.mutex);
    // Whether lines are echoed is left as it was, since the program chose that and not the game.
    theLog.lines.clear();
    theLog.failures = 0;
}

void fail(const std::string& what) {
    // Derives from `std::exception`, which is what `guarded` catches.
    throw std::runtime_error(what);
}

void failIndex(std::ptrdiff_t index, std::size_t size) {
    fail(concat("index ", index, " is outside a table of ", size));
}

}  // namespace ember
