/*
 * Runs one-shot actions from a map sorted by due time, so that its first entry is the next to
 * fire. On the real clock a worker thread, started with the first timer, sleeps until that entry
 * is due; on the simulated clock there is no thread, and `fireSimulated` runs what has come due.
 * Once stopped, the schedule takes no more actions and answers with id 0, which no timer has.
 */
#include "engine/platform/Timer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/platform/SystemTime.h"

namespace ember {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

class Schedule {
public:
    std::uint64_t add(milliseconds delay, std::function<void()> action) {
        if (isStopped_) return 0;
        if (!isSimulated_ && !thread_.joinable()) {
            thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
        }
        const std::lock_guard guard(lock_);
        actions_.emplace(std::pair(now() + delay, ++lastId_), std::move(action));
        added_.notify_one();
        return lastId_;
    }

    void remove(std::uint64_t id) {
        const std::lock_guard guard(lock_);
        std::erase_if(actions_, [id](const auto& entry) { return entry.first.second == id; });
    }

    void fireSimulated() {
        if (!isSimulated_) return;
        std::unique_lock guard(lock_);
        fireDue(guard);
    }

    void stop() {
        isStopped_ = true;
        // Assigning an empty thread asks the old one to stop and joins it, so an action that is
        // already running finishes first.
        thread_ = {};
    }

private:
    steady_clock::time_point now() const {
        if (!isSimulated_) return steady_clock::now();
        return steady_clock::time_point(milliseconds(Clock::frameCount() * 1000 / Clock::stepsPerSecond));
    }

    void fireDue(std::unique_lock<std::mutex>& guard) {
        while (!actions_.empty() && actions_.begin()->first.first <= now()) {
            // The action leaves the map before the lock is released, so it cannot fire twice, and
            // it may itself add or remove timers without a deadlock.
            const auto due = actions_.extract(actions_.begin());
            guard.unlock();
            guarded("timer", due.mapped());
            guard.lock();
        }
    }

    void work(const std::stop_token& stop) {
        constexpr std::chrono::hours idleWait{1};
        std::unique_lock guard(lock_);
        while (!stop.stop_requested()) {
            fireDue(guard);
            const auto wakeAt = actions_.empty() ? now() + idleWait : actions_.begin()->first.first;
            // A new id ends the wait, because the new timer may be due before `wakeAt`. A removal
            // does not: the thread wakes at the old time, finds nothing due and waits again.
            added_.wait_until(guard, stop, wakeAt, [this, known = lastId_] { return lastId_ != known; });
        }
    }

    const bool isSimulated_ = SystemTime::isSimulated();
    bool isStopped_ = false;
    std::mutex lock_;
    std::condition_variable_any added_;
    /// By due time, then by id.
    std::map<std::pair<steady_clock::time_point, std::uint64_t>, std::function<void()>> actions_;
    std::uint64_t lastId_ = 0;
    // Declared last, so it is destroyed and joined first, while the lock and the map that it uses
    // still exist.
    std::jthread thread_;
};

}  // namespace

Timer Timer::start(std::int64_t delayMilliseconds, std::function<void()> action) {
    // At least 1 ms: simulated time stands still within a step, so an action that restarted itself
    // with no delay would keep `fireDue` looping for ever.
    const milliseconds delay(std::max<std::int64_t>(delayMilliseconds, 1));
    return Timer(perGame<Schedule>().add(delay, std::move(action)));
}

void Timer::stop() const {
    perGame<Schedule>().remove(id_);
}

void Timer::fireSimulated() {
    perGame<Schedule>().fireSimulated();
}

void Timer::stopAll() {
    perGame<Schedule>().stop();
}

}  // namespace ember
