/*
 * Runs one of two effects, picked by isLightScal: an endless pulse that tweens carry from onEnable
 * on, or a sweep that onFrame steps through lightMask. A sweep lights the images one by one, puts
 * them out in the same order, then waits in stepPause. Both run on unscaled time.
 */
#include "core/tweens/Btnmask.h"

#include "core/time/TimeMgr.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace ember {

REGISTER_COMPONENT(Btnmask)

void Btnmask::onCreate() {
    if (!isLightScal) return;
    InitV3 = lightScal->object().localScale();
    color = lightScal->color;
}

void Btnmask::onEnable() {
    intervalCreatTime = TimeMgr::unscaledTime();
    if (!isLightScal) return;
    restPulse();
    lightScal->color = Color().withAlpha(color.a);
    Tween::scale(lightScal->object(), ScaleV3, time).ease(Ease::Linear).loops(Tween::forever).unscaled();
    UiTween::fade(lightScal, 0, time).loops(Tween::forever).unscaled();
}

void Btnmask::onDisable() {
    if (isLightScal) restPulse();
}

void Btnmask::restPulse() {
    // The tweens go first, as a live one would overwrite the values restored here.
    Tween::killAll(lightScal->object());
    lightScal->object().setLocalScale(InitV3);
    lightScal->color = color;
}

void Btnmask::onFrame() {
    if (isLightScal || lightMask.empty() || stepPause()) return;
    if (TimeMgr::unscaledTime() - intervalCreatTime > intervalTime) switchNextLight();
}

bool Btnmask::stepPause() {
    if (tempLightMoveTime >= lightFlashTime && !isLightMove) {
        isShow = false;
        isLightMove = true;
        tempLightMoveTime = 0;
    }
    if (!isLightMove) tempLightMoveTime += TimeMgr::unscaledDeltaTime();
    return !isLightMove;
}

void Btnmask::switchNextLight() {
    lightMask[i]->object().setActive(!isShow);
    intervalCreatTime = TimeMgr::unscaledTime();
    if (++i < lightMask.count()) return;
    i = 0;
    // Only the pass that switches off ends in a pause; after it, stepPause sets isShow back to
    // false for the next lighting pass.
    if (isShow) isLightMove = false;
    isShow = true;
}

}  // namespace ember
