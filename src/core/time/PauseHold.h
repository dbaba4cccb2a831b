#pragma once

#include <utility>

#include "core/time/TimeScaleTool.h"

namespace ember {

/// At most one count of the counted pause, which is given back exactly once: on `release`, or when the holder goes.
/// As a local of a sequence, `const auto pause = PauseHold::taken();` lasts until the sequence ends, however it ends.
class PauseHold {
public:
    PauseHold() = default;
    PauseHold(PauseHold&& other) noexcept : isHeld_(std::exchange(other.isHeld_, false)) {}
    PauseHold& operator=(PauseHold&&) = delete;
    ~PauseHold() { release(); }

    [[nodiscard]] static PauseHold taken() {
        PauseHold hold;
        hold.take();
        return hold;
    }

    bool isHeld() const { return isHeld_; }
    void take() {
        if (!std::exchange(isHeld_, true)) TimeScaleTool::SetPause(true);
    }
    void release() {
        if (std::exchange(isHeld_, false)) TimeScaleTool::SetPause(false);
    }

private:
    bool isHeld_ = false;
};

}  // namespace ember
