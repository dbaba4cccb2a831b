#include "battle/skills/SpawnSkill.h"

#include "battle/body/Biont.h"
#include "battle/body/Combat.h"
#include "core/camera/CameraMove.h"
#include "core/time/TimeMgr.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

void showSkillCamera(bool isShown) {
    if (CameraMove::self) CameraMove::self->skillCameraOpen(isShown);
}

}  // namespace

REGISTER_COMPONENT(SpawnSkill)

template <class Step>
std::optional<int> SpawnSkill::Track::takeDue(const Table<Step>& steps) {
    if (isDone) return {};
    wait -= TimeMgr::deltaTime();
    if (wait > 0) return {};
    isDone = !steps.has(next);
    if (isDone) return {};
    wait = steps[next].nextInterval;
    return next++;
}

void SpawnSkill::onCreate() {
    biont = object().getInParents<Biont>();
}

void SpawnSkill::onEnable() {
    moveTrack_ = turnTrack_ = cameraTrack_ = {};
    curFireTime = FireTime;
    for (Spawn& entry : spawns) {
        entry.curDelayTime = entry.delayTime;
        if (entry.delayTime <= 0) spawn(entry);
    }
}

void SpawnSkill::onFrame() {
    if (const auto due = moveTrack_.takeDue(moves)) move(*due);
    if (const auto due = turnTrack_.takeDue(rotates)) turn(*due);
    if (const auto due = cameraTrack_.takeDue(blackCameras)) showSkillCamera(blackCameras[*due].isShow);
    for (Spawn& entry : spawns) {
        if (Combat::countDown(entry.curDelayTime)) spawn(entry);
    }
    curFireTime -= TimeMgr::deltaTime();
    if (curFireTime <= 0 && moveTrack_.isDone && turnTrack_.isDone && cameraTrack_.isDone) hide();
}

// A skill that is cut short must not leave its owner floating or the scene dimmed.
void SpawnSkill::onDisable() {
    if (moveTrack_.isUnderWay()) {
        moveTweener.kill();
        setOwnerGravity(true);
    }
    if (cameraTrack_.isUnderWay()) showSkillCamera(false);
}

void SpawnSkill::spawn(const Spawn& entry) {
    const Object& owner = biont->object();
    const Vec3 base = entry.isOnGround ? Combat::groundBelow(owner.position()) : owner.position();
    const Vec3 point = base + owner.rotation() * entry.addPointLocalV3 * object().scale().x;
    Combat::spawnAll(entry.Objs, point, entry.isChangeRotate ? owner.rotation() : Quat());
}

void SpawnSkill::move(int index) {
    if (index == 0) {
        setOwnerGravity(false);
    } else if (index == moves.count() - 1) {
        setOwnerGravity(true);
    }
    if (index == 0 || !moves[index - 1].isLoopYoyo) lastConfirmLocalV3 = biont->object().localPosition();

    const Move& step = moves[index];
    moveTweener.kill();
    moveTweener = Tween::moveLocal(biont->object(), lastConfirmLocalV3 + step.addLocalV3, step.duration);
    if (step.isLoopYoyo) moveTweener.loops(Tween::forever, LoopType::Yoyo);
}

void SpawnSkill::turn(int index) {
    Object& owner = biont->object();
    if (index == 0) initLocalRotateV3 = owner.localEuler();
    owner.setLocalEuler(rotates[index].isToInitRotate ? initLocalRotateV3 : rotates[index].localRotateV3);
}

void SpawnSkill::setOwnerGravity(bool isOn) {
    if (biont && biont->myRigidbody) biont->myRigidbody->useGravity = isOn;
}

}  // namespace ember
