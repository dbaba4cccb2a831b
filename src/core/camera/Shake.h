#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// One short jolt up and back. It is added to wherever the object is, so a rig may go on moving meanwhile.
class Shake {
public:
    bool isRunning() const { return !running_.isDone(); }
    /// Does nothing while one is running.
    void start(Component& owner, Ref<Object> shaken);

private:
    Running running_;
};

}  // namespace ember
