#pragma once

#include <chrono>

#include "desktop/window/Loudspeaker.h"
#include "desktop/window/StepPacer.h"
#include "engine/scene/Ref.h"

union SDL_Event;

namespace ember {

class Engine;
class Object;
class Window;

/// Keeps a game going in a window, in real time. Losing the focus is the application's pause: no steps are taken.
class GameLoop {
public:
    GameLoop(Engine& engine, Window& window) : engine_(engine), window_(window) {}

    /// Until the window is closed or the game asks to end.
    void run();

private:
    using WallClock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void setPaused(bool isPaused);
    /// False if none was due.
    bool takeDueSteps();
    void showNotices();

    Engine& engine_;
    Window& window_;
    Loudspeaker loudspeaker_;
    StepPacer pacer_;
    WallClock::time_point lastTime_ = WallClock::now();
    Ref<Object> notice_;
    bool isPaused_ = false;
};

}  // namespace ember
