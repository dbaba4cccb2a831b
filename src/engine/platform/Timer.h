#pragma once

#include <cstdint>
#include <functional>

namespace ember {

/// A one-shot system timer. It fires on a worker thread, or, on the simulated clock, at the start of a step. Dropping
/// the handle does not stop it; none fires once the game has begun to end.
class Timer {
public:
    Timer() = default;

    /// Main thread only. `action` must be safe on any thread.
    static Timer start(std::int64_t delayMilliseconds, std::function<void()> action);
    /// Main thread only. Does nothing once it has fired.
    void stop() const;

    // Called by the platform layer alone.
    static void fireSimulated();
    static void stopAll();

private:
    explicit Timer(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

}  // namespace ember
