#pragma once

/// The counted pause, and the time scale that holds when no pause is in force. Prefer `PauseHold` to `SetPause`.
namespace ember::TimeScaleTool {

/// Takes a count, or gives one back. Giving back with none in force does nothing.
void SetPause(bool isPause);
/// Takes effect at once, or when the last pause ends.
void SetNormalTimeScale(double timeScale);
bool GetCurIsPause();

int pauseNum();
double normalTimeScale();

}  // namespace ember::TimeScaleTool
