#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

struct SequenceState : std::enable_shared_from_this<SequenceState> {
    Component* owner = nullptr;
    std::shared_ptr<void> captures;
    std::optional<Sequence> body;  // empty once it has ended

    Wait wait;
    std::int64_t waitingSince = 0;
    std::shared_ptr<SequenceState> awaited;
    bool ownsAwaited = false;

    bool isAwaited = false;
    bool isRunning = false;
    bool isStopping = false;
};

/// Resumes the sequences whose waits are over, in the order in which they were started. For the engine's own use.
class Sequencer {
public:
    static Sequencer& current();

    Running start(Component& owner, Sequence body, std::shared_ptr<void> captures = nullptr);
    void stop(SequenceState& sequence);

    void resumeDue();
    void resumeAtEndOfFrame();
    /// Those that wait for a sequence that has ended.
    void resumeWaiters();

private:
    template <class Test>
    void resumeEach(Test isDue);
    bool isDue(SequenceState& sequence);
    void resume(SequenceState& sequence);
    void end(SequenceState& sequence);

    std::vector<std::shared_ptr<SequenceState>> sequences_;
    bool hasWaitersToResume_ = false;
};

}  // namespace ember
