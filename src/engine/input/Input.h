#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace ember {

/// One finger on the screen during this step.
struct Touch {
    enum class Phase { Began, Moved, Still, Ended, Cancelled };

    int finger = 0;
    Phase phase = Phase::Began;
    /// In pixels from the bottom left corner.
    Vec2 position;

    bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// What the player does. It is queued as it happens and takes effect, in order, at the start of a step. A finger or key
/// goes down or up at most once a step, so even the quickest tap is seen. Keys go by their SDL names: "J", "Space".
namespace Input {

constexpr int mouseFinger = -1;
constexpr std::string_view backKey = "Escape";

/// Oldest first; the mouse is one of them while its button is down.
const std::vector<Touch>& touches();
/// Where a finger or the mouse last was.
Vec2 pointerPosition();
/// Where the mouse rests, if there is one.
std::optional<Vec2> hoverPosition();
/// Notches turned this step, positive away from the player.
double wheel();

bool isKeyHeld(std::string_view key);
bool wasKeyPressed(std::string_view key);
/// The same, and whoever asks later in this step does not see the press.
bool takeKeyPress(std::string_view key);
/// Not for a key that was cancelled.
bool wasKeyReleased(std::string_view key);
const std::vector<std::string>& heldKeys();

/// Typed or pasted this step.
const std::string& typedText();
/// What the input method is still composing.
const std::string& composition();
/// While it is off, a finger that comes down beside another is ignored until it lifts. On at first.
void setMultiTouch(bool isOn);
bool isMultiTouch();

// For the window, and whatever stands in for it.

void queueFingerDown(int finger, Vec2 position);
/// For `mouseFinger` also while its button is up.
void queueFingerMove(int finger, Vec2 position);
void queueFingerUp(int finger, Vec2 position);
void queueWheel(double notches);
/// A repeat of a key that is held is ignored.
void queueKey(std::string key, bool isDown);
void queueText(std::string text);
void queueComposition(std::string text);
/// Lets go of every key and finger without a click, as when the window loses the focus.
void queueCancel();
/// Nothing is queued.
bool isIdle();

/// While a text input has the keyboard: its bottom left corner in pixels, for the input method's own window.
std::optional<Vec2> typingPosition();
void setTypingPosition(std::optional<Vec2> position);

/// Called by `Engine` alone.
void advance();

}  // namespace Input
}  // namespace ember
