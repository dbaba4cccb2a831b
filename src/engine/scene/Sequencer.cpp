/*
 * Drives coroutines step by step: a started sequence runs until it awaits something, records that
 * wait in its state, and is tested in later passes until the wait is over. `start` enters the
 * state in the owner's list and in the sequencer's, and `end` empties its body, which is how an
 * ended sequence is told from a live one. Ended entries stay in the sequencer's list until the
 * next `resumeDue`, so indexes hold while sequences start and stop one another.
 */
#include "engine/scene/Sequencer.h"

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"
#include "engine/scene/Scene.h"

namespace ember {
namespace {

/// Durations come as floats; 0.1F is a little over six steps and must not take seven.
constexpr double timeTolerance = 1e-5;

}  // namespace

Wait seconds(double duration) {
    // The due time is fixed when the wait is made: `seconds(0.5)` at time 2 is due at 2.49999.
    return {Wait::Kind::Time, Clock::time() + duration - timeTolerance};
}

Wait unscaledSeconds(double duration) {
    return {Wait::Kind::UnscaledTime, Clock::unscaledTime() + duration - timeTolerance};
}

Wait nextFrame() {
    return {Wait::Kind::Frame};
}

Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool Running::isDone() const {
    return !state_ || !state_->body;
}

void Running::stop() const {
    // The temporary copy keeps the state alive through the call: ending the sequence destroys its
    // locals, and this handle may be one of them.
    if (!isDone()) Sequencer::current().stop(*std::shared_ptr(state_));
}

void Sequence::promise_type::unhandled_exception() {
    // Rethrows the exception in flight so that `guarded` can report it. The coroutine then reaches
    // its final suspension, and `resume` ends it as if it had returned.
    guarded(*state->owner, "sequence", [] { throw; });
}

Sequence::promise_type::Pause Sequence::promise_type::await_transform(Wait wait) {
    // A stopping sequence is suspended whatever it awaits, which hands control back to `resume` to
    // end it.
    if (state->isStopping) return {false};
    if (wait.kind == Wait::Kind::Condition && wait.condition()) return {true};
    state->wait = std::move(wait);
    // Keeps a wait from ending in the step that made it: `seconds(0)` awaited in frame 7 is due in
    // frame 8 at the earliest.
    state->waitingSince = Clock::frameCount();
    return {false};
}

Sequence::promise_type::Pause Sequence::promise_type::await_transform(const Running& other) {
    if (state->isStopping) return {false};
    if (other.isDone()) return {true};
    state->wait = {Wait::Kind::Sequence};
    state->awaited = other.state_;
    state->awaited->isAwaited = true;
    return {false};
}

Sequence::promise_type::Pause Sequence::promise_type::await_transform(Sequence inner) {
    if (state->isStopping) return {false};
    const Running running = state->owner->run(std::move(inner));
    // The inner sequence has already run to its first wait and may have stopped this one
    // meanwhile.
    if (state->isStopping) running.stop();
    // Only a sequence started by this await is stopped along with its waiter; one awaited through
    // a `Running` handle goes on.
    state->ownsAwaited = !running.isDone();
    return await_transform(running);
}

Sequencer& Sequencer::current() {
    return perGame<Sequencer>();
}

Running Sequencer::start(Component& owner, Sequence body, std::shared_ptr<void> captures) {
    if (!owner.isShown() || owner.isRemoved_) return {};
    const auto sequence = std::make_shared<SequenceState>();
    sequence->owner = &owner;
    sequence->captures = std::move(captures);
    sequence->body.emplace(std::move(body)).coroutine_.promise().state = sequence.get();
    owner.sequences_.push_back(sequence);
    // Listed before its first run, so that it precedes any sequence it starts there.
    sequences_.push_back(sequence);
    resume(*sequence);
    return Running(sequence);
}

void Sequencer::stop(SequenceState& sequence) {
    sequence.isStopping = true;
    if (!sequence.isRunning) end(sequence);
}

void Sequencer::resume(SequenceState& sequence) {
    const auto coroutine = sequence.body->coroutine_;
    // Cleared before the coroutine goes on, because its next await may set both again.
    sequence.awaited.reset();
    sequence.ownsAwaited = false;
    sequence.isRunning = true;
    coroutine.resume();
    sequence.isRunning = false;
    if (coroutine.done() || sequence.isStopping) end(sequence);
}

void Sequencer::end(SequenceState& sequence) {
    // Reached when a waiter is stopped whose inner sequence has ended but which has not yet been
    // resumed.
    if (!sequence.body) return;
    // Declared in this order so that the locals go last but one, when the sequence already reads as ended.
    const auto captures = std::move(sequence.captures);
    const Sequence body = std::move(*sequence.body);
    sequence.body.reset();
    sequence.wait = {};
    hasWaitersToResume_ |= sequence.isAwaited;
    std::erase(sequence.owner->sequences_, sequence.shared_from_this());
    if (const auto inner = std::move(sequence.awaited); inner && sequence.ownsAwaited) stop(*inner);
}

bool Sequencer::isDue(SequenceState& sequence) {
    const bool isLaterStep = Clock::frameCount() > sequence.waitingSince;
    switch (sequence.wait.kind) {
        case Wait::Kind::Time: return isLaterStep && Clock::time() >= sequence.wait.due;
        case Wait::Kind::UnscaledTime: return isLaterStep && Clock::unscaledTime() >= sequence.wait.due;
        case Wait::Kind::Frame: return isLaterStep;
        case Wait::Kind::Condition: break;
        default: return false;
    }
    bool holds = false;
    // Marked as running so that a condition that stops its own sequence only sets the flag; ending
    // it here would destroy the condition during its call.
    sequence.isRunning = true;
    const bool wasTested = guarded(*sequence.owner, "sequence", [&] { holds = sequence.wait.condition(); });
    sequence.isRunning = false;
    if (!wasTested || sequence.isStopping) end(sequence);
    return holds && sequence.body;
}

template <class Test>
void Sequencer::resumeEach(Test isDue) {
    // By index: the list grows meanwhile, and only `resumeDue` shrinks it.
    for (std::size_t i = 0, count = sequences_.size(); i < count; ++i) {
        // Refers to the state and not to the list's element, which moves when the list grows.
        SequenceState& sequence = *sequences_[i];
        if (sequence.body && isDue(sequence)) resume(sequence);
    }
}

void Sequencer::resumeDue() {
    std::erase_if(sequences_, [](const auto& sequence) { return !sequence->body; });
    resumeEach([this](SequenceState& sequence) { return isDue(sequence); });
    resumeWaiters();
}

void Sequencer::resumeAtEndOfFrame() {
    resumeEach([](const SequenceState& sequence) { return sequence.wait.kind == Wait::Kind::EndOfFrame; });
    resumeWaiters();
}

void Sequencer::resumeWaiters() {
    // Repeats because a resumed waiter may end too: if A awaits B and B awaits C, the end of C
    // lets all three finish in one step.
    while (std::exchange(hasWaitersToResume_, false)) {
        resumeEach([](const SequenceState& sequence) { return sequence.awaited && !sequence.awaited->body; });
    }
}

}  // namespace ember
