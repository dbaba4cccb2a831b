/*
 * Carries actions from timers to the main thread through one queue guarded by a mutex. A timer's
 * callback pushes its action at the back, and the component's frame callback takes one from the
 * front and runs it, so actions run in the order in which they were queued. The queue drains only
 * while the component exists, which is why starting a timer first makes sure of the instance.
 */
#include "services/ads/bridge/Handler.h"

#include <deque>
#include <mutex>

#include "engine/base/PerGame.h"
#include "engine/scene/Registry.h"
#include "services/ads/config/DataHelper.h"

namespace ember::NAdModule {
namespace {

std::mutex queueLock;
std::deque<Action> executeOnMainThreadQueue;

/// Empty when nothing waits.
Action takeNext() {
    // The lock ends with this function, so the action runs outside it and may itself queue another
    // without a deadlock.
    const std::lock_guard guard(queueLock);
    if (executeOnMainThreadQueue.empty()) return {};
    Action next = std::move(executeOnMainThreadQueue.front());
    executeOnMainThreadQueue.pop_front();
    return next;
}

void dropAll() {
    const std::lock_guard guard(queueLock);
    executeOnMainThreadQueue.clear();
}

}  // namespace

REGISTER_COMPONENT_AS(Handler, "NAdModule.Basic.Handler")

Ref<Handler> Handler::Instance() {
    if (!_instance) _instance = Object::create("Handler__RVTADLIB")->add<Handler>();
    return _instance;
}

void Handler::ExecuteOnMainThread(Action action) {
    const std::lock_guard guard(queueLock);
    executeOnMainThreadQueue.push_back(std::move(action));
}

void Handler::onCreate() {
    object().keepAcrossLevels();
    // By then the timers have stopped, so nothing can be left for the next game.
    atGameEnd(dropAll);
}

void Handler::onFrame() {
    if (const Action action = takeNext()) action();
}

void Handler::onApplicationPause(bool /*isPaused*/) {
    DataHelper::save();
}

Timer GHandler::WaitForMillSeconds(std::int64_t timeDelay, Action action) {
    Handler::Instance();
    return Timer::start(timeDelay, [action = std::move(action)] {
        if (action) Handler::ExecuteOnMainThread(action);
    });
}

void GHandler::repeat(std::int64_t interval, void (*action)()) {
    WaitForMillSeconds(interval, [interval, action] {
        // The next round is started before the action runs, so an action that throws does not end
        // the repetition.
        repeat(interval, action);
        action();
    });
}

}  // namespace ember::NAdModule
