/*
 * Copies the engine clock into per-game storage once a frame, and the static getters read that
 * copy.
 */
#include "core/time/TimeMgr.h"

#include "engine/base/Clock.h"
#include "engine/base/PerGame.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

struct FrameTime {
    double deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0;
};

}  // namespace

REGISTER_COMPONENT(TimeMgr)

double TimeMgr::deltaTime() {
    return perGame<FrameTime>().deltaTime;
}

double TimeMgr::unscaledDeltaTime() {
    return perGame<FrameTime>().unscaledDeltaTime;
}

double TimeMgr::time() {
    return perGame<FrameTime>().time;
}

double TimeMgr::unscaledTime() {
    return perGame<FrameTime>().unscaledTime;
}

// Replaces all four values together, so none is left over from an earlier frame. Before the first
// call the getters return the zeros of `FrameTime`.
void TimeMgr::onFrame() {
    perGame<FrameTime>() = {Clock::deltaTime(), Clock::unscaledDeltaTime(), Clock::time(), Clock::unscaledTime()};
}

}  // namespace ember
