#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace ember {

struct SequenceState;

/// A sequence that has been started. Awaiting it resumes in the step in which it ends, however it ends.
class Running {
public:
    Running() = default;
    explicit Running(std::shared_ptr<SequenceState> state) : state_(std::move(state)) {}

    /// Also true for a handle that never had a sequence.
    bool isDone() const;
    /// A sequence that stops itself first runs on to its next wait.
    void stop() const;

private:
    friend class Sequence;
    std::shared_ptr<SequenceState> state_;
};

/// What a sequence can wait for; made by the functions below.
struct Wait {
    enum class Kind { Time, UnscaledTime, Frame, EndOfFrame, Condition, Sequence };

    Kind kind = Kind::Frame;
    double due = 0;
    std::function<bool()> condition = {};
};

/// Scaled time, and always at least until the next step.
Wait seconds(double duration);
Wait unscaledSeconds(double duration);
/// Goes on at time scale 0.
Wait nextFrame();
/// After this step's after-frame steps.
Wait endOfFrame();
/// Tests at once, and then once a step.
Wait until(std::function<bool()> condition);

/// A timed flow written as a coroutine. It does nothing until a component runs it or another sequence awaits it;
/// an awaited one runs on the waiter's owner. Take parameters by value: they must outlive the caller.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        struct Pause {
            bool isOver;
            bool await_ready() const { return isOver; }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const {}
        };

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Pause await_transform(Wait wait);
        Pause await_transform(const Running& other);
        Pause await_transform(Sequence inner);

        SequenceState* state = nullptr;
    };

    Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class Sequencer;
    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

}  // namespace ember
