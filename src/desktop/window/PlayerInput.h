#pragma once

union SDL_Event;

namespace ember {

class Window;

/// Hands the mouse, fingers, keys and typed text of a window to `Input`.
namespace PlayerInput {

/// Other kinds of event are ignored.
void queue(const SDL_Event& event, const Window& window);
/// Lets the input method work only while the game has a text input open, since it would swallow the keys of a fight.
void followTyping(const Window& window);

}  // namespace PlayerInput
}  // namespace ember
