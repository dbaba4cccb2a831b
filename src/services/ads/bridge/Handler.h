#pragma once

#include <cstdint>

#include "engine/platform/Timer.h"
#include "engine/scene/Component.h"

namespace ember::NAdModule {

/// Brings the timers' actions to the main thread, one a frame so that they never bunch up.
class Handler : public Component {
public:
    /// Made on first use. Main thread only.
    static Ref<Handler> Instance();
    /// Any thread.
    static void ExecuteOnMainThread(Action action);

    void onCreate() override;
    void onFrame() override;
    void onApplicationPause(bool isPaused) override;

private:
    static inline Ref<Handler> _instance;
};

namespace GHandler {

/// Runs `action` on the main thread after that much real time.
Timer WaitForMillSeconds(std::int64_t timeDelay, Action action);
/// The same again and again.
void repeat(std::int64_t interval, void (*action)());

}  // namespace GHandler
}  // namespace ember::NAdModule
