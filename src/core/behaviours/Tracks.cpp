/*
 * Holds the countdown, move and turn code behind the track templates; index 0 is where a move
 * takes its base and a turn its angles to return to.
 */
#include "core/behaviours/Tracks.h"

#include "core/time/TimeMgr.h"
#include "engine/physics/Rigidbody.h"

namespace ember {

bool Track::countDown() {
    if (isDone_) return false;
    wait_ -= TimeMgr::deltaTime();
    return wait_ <= 0;
}

void MoveTrack::start(Object& target, const Leg& leg, int index, int legCount) {
    const Ref<Rigidbody> body = target.get<Rigidbody>();
    if (body && (index == 0 || index == legCount - 1)) body->useGravity = index != 0;

    // A swing can be cut off anywhere between its ends, so the leg after it starts from the base
    // kept before it.
    if (index == 0 || !isSwinging_) base_ = target.localPosition();
    isSwinging_ = leg.isLoopYoyo;
    stop();
    tween_ = Tween::moveLocal(target, base_ + leg.offset, leg.seconds);
    if (leg.isLoopYoyo) tween_.loops(Tween::forever, LoopType::Yoyo);
}

void TurnTrack::turn(Object& target, const std::optional<Vec3>& angles, int index) {
    if (index == 0) firstAngles_ = target.localEuler();
    target.setLocalEuler(angles.value_or(firstAngles_));
}

}  // namespace ember
