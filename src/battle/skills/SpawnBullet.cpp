/*
 * Fires a list of timed steps, one firing per frame at most, then recycles, hides or leaves its
 * object as configured. Each showing starts over from the first step, and each firing schedules
 * the next.
 */
#include "battle/skills/SpawnBullet.h"

#include "battle/body/Combat.h"
#include "core/pool/Pool.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(SpawnBullet)

void SpawnBullet::onEnable() {
    // The first showing is left to `onStart`; later ones restart here.
    if (isStarted) restart();
}

void SpawnBullet::onStart() {
    isStarted = true;
    restart();
}

void SpawnBullet::restart() {
    curStepI = 0;
    curStepLoopNum = 0;
    scheduleFiring();
}

void SpawnBullet::scheduleFiring() {
    // Past the last step the old, already expired time stays, so the next unpaused frame finishes.
    if (steps.has(curStepI)) curDelayTime = TimeMgr::time() + steps[curStepI].delayTime;
}

void SpawnBullet::onFrame() {
    // Steps without a delay would otherwise go on firing through a pause.
    if (TimeMgr::deltaTime() == 0 || TimeMgr::time() < curDelayTime) return;
    if (!steps.has(curStepI)) return finish();

    const Step& step = steps[curStepI];
    fire(step);
    // With `loopNum` 2 the count passes 2 on the third firing, and only then does the next step
    // begin.
    if (++curStepLoopNum > step.loopNum) {
        ++curStepI;
        curStepLoopNum = 0;
    }
    scheduleFiring();
}

void SpawnBullet::fire(const Step& step) {
    const auto frame = [this](Space space) { return space == Space::Self ? object().rotation() : Quat(); };
    // In `Self` space the step's angles are applied after the object's rotation, so they turn
    // about the world's axes.
    const Quat rotation = Quat::fromEuler(step.rotationV3) * frame(step.rotationSpace);
    const Vec3 base = (step.isOnGround ? Combat::groundBelow(position()) : position()) +
                      frame(step.addPositionSpace) * step.addPositionV3 + object().forward() * step.AddPointForward;
    for (int i = 0; i < step.spawnNum; ++i) {
        const Vec3 point = base + Combat::scatter(step.spawnRadiusV3);
        const auto spawned = Combat::spawn(Random::pick(step.randomSpawnObjs), point, rotation);
        if (step.isChangeLocalScale && spawned->isShown()) {
            spawned->setLocalScale(spawned->localScale() * step.changeLocalScaleMultiple);
        }
    }
}

void SpawnBullet::finish() {
    if (autoDestroyMode == AutoDestroyMode::RecycleOrDestroy) Pool::SetRecycleOrDestroy(object());
    if (autoDestroyMode == AutoDestroyMode::Hide) hide();
}

}  // namespace ember
