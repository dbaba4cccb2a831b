/*
 * Runs a skill that moves and turns its owner, switches the skill camera and spawns objects, each
 * on its own timeline. Showing the object rewinds all of them, and each frame starts whatever has
 * come due. The object hides itself when the skill's time and all three tracks are finished.
 */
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

void SpawnSkill::onCreate() {
    biont = object().getInParents<Biont>();
}

void SpawnSkill::onEnable() {
    moveTrack_.rewind();
    turnTrack_.rewind();
    cameraTrack_.rewind();
    curFireTime = FireTime;
    for (Spawn& entry : spawns) {
        // The countdown works on a copy, leaving the configured delay intact for the next showing.
        entry.curDelayTime = entry.delayTime;
        // Entries without a delay spawn at once instead of waiting for a frame.
        if (entry.delayTime <= 0) spawn(entry);
    }
}

void SpawnSkill::onFrame() {
    if (const auto due = moveTrack_.takeDue(moves, &Move::nextInterval)) move(*due);
    if (const auto due = turnTrack_.takeDue(rotates, &Rotate::nextInterval)) turn(*due);
    if (const auto due = cameraTrack_.takeDue(blackCameras, &BlackCamera::nextInterval)) {
        showSkillCamera(blackCameras[*due].isShow);
    }
    for (Spawn& entry : spawns) {
        if (Combat::countDown(entry.curDelayTime)) spawn(entry);
    }
    curFireTime -= TimeMgr::deltaTime();
    // `FireTime` is a minimum: a track that is still running keeps the skill open beyond it.
    if (curFireTime <= 0 && moveTrack_.isDone() && turnTrack_.isDone() && cameraTrack_.isDone()) hide();
}

// A skill that is cut short must not leave its owner floating or the scene dimmed.
void SpawnSkill::onDisable() {
    if (moveTrack_.isUnderWay()) {
        moveTrack_.stop();
        if (biont && biont->myRigidbody) biont->myRigidbody->useGravity = true;
    }
    if (cameraTrack_.isUnderWay()) showSkillCamera(false);
}

void SpawnSkill::spawn(const Spawn& entry) {
    const Object& owner = biont->object();
    const Vec3 base = entry.isOnGround ? Combat::groundBelow(owner.position()) : owner.position();
    // The offset turns with the owner and grows with this object's scale: 2 ahead at scale 1.5
    // becomes 3.
    const Vec3 point = base + owner.rotation() * entry.addPointLocalV3 * object().scale().x;
    Combat::spawnAll(entry.Objs, point, entry.isChangeRotate ? owner.rotation() : Quat());
}

void SpawnSkill::move(int index) {
    const Move& step = moves[index];
    moveTrack_.start(biont->object(), {step.addLocalV3, step.duration, step.isLoopYoyo}, index, moves.count());
}

void SpawnSkill::turn(int index) {
    const Rotate& step = rotates[index];
    // An empty target stands for the owner's initial rotation.
    turnTrack_.turn(biont->object(), step.isToInitRotate ? std::nullopt : std::optional(step.localRotateV3), index);
}

}  // namespace ember
