#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// The clock as it stood when this frame began: one consistent set of values for all gameplay.
class TimeMgr : public Component {
public:
    static constexpr bool stepsFirst = true;

    /// 0 while the game is paused.
    static double deltaTime();
    static double unscaledDeltaTime();
    static double time();
    static double unscaledTime();

    void onFrame() override;
};

}  // namespace ember
