/*
 * Keeps a pause count and a normal time scale per game, and sets the clock from both after each
 * change.
 */
#include "core/time/TimeScaleTool.h"

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"

namespace ember::TimeScaleTool {
namespace {

struct State {
    int pauseNum = 0;
    double normalTimeScale = 1;
};

void applyTimeScale() {
    Clock::setTimeScale(GetCurIsPause() ? 0 : normalTimeScale());
}

}  // namespace

void SetPause(bool isPause) {
    // An unmatched release is dropped here, since a count of -1 would also read as paused.
    if (!isPause && !GetCurIsPause()) return;
    perGame<State>().pauseNum += isPause ? 1 : -1;
    applyTimeScale();
}

void SetNormalTimeScale(double timeScale) {
    perGame<State>().normalTimeScale = timeScale;
    applyTimeScale();
}

bool GetCurIsPause() {
    return pauseNum() != 0;
}

int pauseNum() {
    return perGame<State>().pauseNum;
}

double normalTimeScale() {
    return perGame<State>().normalTimeScale;
}

}  // namespace ember::TimeScaleTool
