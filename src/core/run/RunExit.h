#pragma once

#include "engine/scene/Component.h"

/// Every way out of a run.
namespace ember::RunExit {

/// Stops the run, and loads the empty level behind the loading screen. Then calls `onCleared`, which hides the
/// caller's own screen and opens the next. The HUD is hidden by then. While a return is under way, another call only
/// gives that one's handle.
Running leave(Action onCleared = {});
/// `leave`, ending at hero selection with a random hero and the menu music; `onCleared` comes just before that, and
/// `onArrived` after it.
Running returnToMenus(Action onCleared = {}, Action onArrived = {});
bool isLeaving();

/// Stops the run, hides the HUD, starts the same chapter, mode or stage again, and shows the HUD once it is ready.
Running restart();

/// Puts back what a run may have left changed: pooled objects, the normal time scale, the music's volume.
void clearLeftovers();

}  // namespace ember::RunExit
