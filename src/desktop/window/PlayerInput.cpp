/*
 * Translates SDL events into the engine's input queue and keeps SDL's text input in step with the
 * game. queue sorts events by type: keys go by name, mouse and touch both become fingers at
 * picture coordinates, and typed text is passed on. followTyping, which GameLoop calls before it
 * presents a picture, starts or stops text input as Input::typingPosition gains or loses a value.
 */
#include "desktop/window/PlayerInput.h"

#include <SDL.h>

#include <memory>

#include "desktop/window/Window.h"
#include "engine/input/Input.h"

namespace ember::PlayerInput {
namespace {

bool isPaste(const SDL_Keysym& key) {
    // The KMOD masks cover the left and the right modifier alike.
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

void queueKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    // Pasting needs a place to type; elsewhere these combinations are ordinary key presses.
    if (isDown && isPaste(event.keysym) && Input::typingPosition()) {
        // SDL allocates the text, and SDL_free has to release it.
        const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
        if (clipboard) Input::queueText(clipboard.get());
        return;
    }
    // The Enter key of the number pad goes by the name of the main one, so the game has a single
    // name to know.
    Input::queueKey(SDL_GetKeyName(event.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : event.keysym.sym), isDown);
}

void queueButton(const SDL_MouseButtonEvent& event, const Window& window) {
    // Other buttons do nothing, as a single finger stands for the mouse.
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto queue = event.state == SDL_PRESSED ? Input::queueFingerDown : Input::queueFingerUp;
    queue(Input::mouseFinger, window.toPicture({event.x, event.y}));
}

void queueFinger(const SDL_TouchFingerEvent& event, const Window& window) {
    // A touchpad reports its fingers too, but they only move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const auto queue = event.type == SDL_FINGERDOWN ? Input::queueFingerDown
                       : event.type == SDL_FINGERUP ? Input::queueFingerUp
                                                    : Input::queueFingerMove;
    // SDL's finger ids have 64 bits. The mask keeps the lowest 31, so the id fits an int and is
    // never negative. Touch positions run from 0 to 1 and are scaled first: (0.5, 0.5) in a window
    // of 960 by 540 is (480, 270).
    queue(static_cast<int>(event.fingerId & SDL_MAX_SINT32),
          window.toPicture(window.size().scaled({event.x, event.y})));
}

}  // namespace

void queue(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return queueKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return queueButton(event.button, window);
        case SDL_MOUSEMOTION:
            return Input::queueFingerMove(Input::mouseFinger, window.toPicture({event.motion.x, event.motion.y}));
        // The precise value keeps the fractions that smooth wheels and touchpads report.
        case SDL_MOUSEWHEEL: return Input::queueWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return queueFinger(event.tfinger, window);
        case SDL_TEXTINPUT: return Input::queueText(event.text.text);
        case SDL_TEXTEDITING: return Input::queueComposition(event.edit.text);
        default: return;
    }
}

void followTyping(const Window& window) {
    const auto position = Input::typingPosition();
    // Goes on only when typing has just begun or ended, so SDL is not started or stopped anew for
    // each picture.
    if (position.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!position) return SDL_StopTextInput();
    SDL_StartTextInput();
    const Vec2 corner = window.toWindow(*position);
    // Tells an input method where to show its suggestions. Only a point is known, so the size is
    // the smallest that is not empty.
    const SDL_Rect place{toInt(corner.x), toInt(corner.y), 1, 1};
    SDL_SetTextInputRect(&place);
}

}  // namespace ember::PlayerInput
