/*
 * Runs the engine in real time in an SDL window until a quit is requested. Each turn of run
 * handles the waiting events, takes the steps that are due and draws only if there were some;
 * while paused it takes none and redraws slowly. handle turns focus changes into pauses and passes
 * other input on, and setPaused keeps the sound, the engine and the step clock in agreement.
 */
#include "desktop/window/GameLoop.h"

#include <SDL.h>

#include <cmath>
#include <utility>

#include "desktop/window/PlayerInput.h"
#include "desktop/window/Window.h"
#include "engine/Engine.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Content.h"
#include "engine/ui/Text.h"

namespace ember {
namespace {

/// While paused the picture is still redrawn now and then, as the window may be uncovered or resized.
constexpr int pausedFrameMilliseconds = 100;

double secondsOf(std::chrono::duration<double> span) {
    return span.count();
}

}  // namespace

void GameLoop::run() {
    const WallClock::time_point start = WallClock::now();
    int frames = 0;
    Console::log("the game is open");
    while (!Platform::isQuitRequested()) {
        // The queue is emptied before the steps, so that they see all input that has arrived.
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        window_.fitScreen();
        if (isPaused_) {
            SDL_Delay(pausedFrameMilliseconds);
        } else if (!takeDueSteps()) {
            // Without a step there is nothing new to draw, and the short sleep keeps the loop from
            // taking a whole processor core.
            SDL_Delay(1);
            continue;
        }
        showNotices();
        PlayerInput::followTyping(window_);
        window_.present();
        ++frames;
    }
    engine_.announceQuit();
    // Pictures drawn while paused count too, so a long pause lowers the average.
    Console::log(concat("drew ", std::round(frames / secondsOf(WallClock::now() - start)), " frames a second"));
}

void GameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Platform::requestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        window_.measure();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setPaused(false);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
        // Holding the key sends repeats, which would switch back and forth.
        if (!event.key.repeat) window_.toggleFullscreen();
    } else {
        // Without a window manager a click brings no focus.
        if (event.type == SDL_MOUSEBUTTONDOWN) setPaused(false);
        // Input during a pause is dropped. The click that ends a pause gets through, as the pause
        // is over by this line.
        if (!isPaused_) PlayerInput::queue(event, window_);
    }
}

void GameLoop::setPaused(bool isPaused) {
    // A click that resumes may be followed by the focus event; the second call changes nothing.
    if (std::exchange(isPaused_, isPaused) == isPaused) return;
    loudspeaker_.setPaused(isPaused);
    engine_.setApplicationPaused(isPaused);
    if (isPaused) {
        // One last step lets go of what is held, and commits what the game has just saved.
        Input::queueCancel();
        engine_.step();
    }
    // Leaves out the time spent paused. Otherwise a minute away would reach the pacer as 60
    // seconds to catch up on.
    lastTime_ = WallClock::now();
}

bool GameLoop::takeDueSteps() {
    const WallClock::time_point now = WallClock::now();
    // Each span starts where the last one ended, so no time is lost between calls, even when no
    // step was due.
    const int steps = pacer_.stepsAfter(secondsOf(now - std::exchange(lastTime_, now)));
    for (int i = 0; i < steps && !Platform::isQuitRequested(); ++i) engine_.step();
    return steps > 0;
}

void GameLoop::showNotices() {
    for (const std::string& text : Platform::takeNotices()) {
        if (!notice_) {
            // Made at the first notice and used again for later ones.
            notice_ = Content::findTemplate("notice/notice")->copyHidden();
            notice_->keepAcrossLevels();
        }
        std::string& shown = notice_->findChild("Sheet/Message")->get<Text>()->text;
        // A notice still on show gets the new text on a line below; a hidden one starts afresh.
        shown = notice_->isShown() ? concat(shown, '\n', text) : text;
        notice_->show();
    }
}

}  // namespace ember
