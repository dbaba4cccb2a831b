/*
 * Moves the follow rig toward a goal after each frame: the target plus attachV3, or the boss
 * framing while there is one. Both the frame update and SetLookPosition ask framedGoal first, so a
 * jump to a point and the following agree on the framing. The setters only change the target, the
 * offset or the clock that the next update reads.
 */
#include "core/camera/CameraMgr.h"

#include "battle/hero/Player.h"
#include "core/camera/BossFraming.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr Vec3 coinChapterOffset{0, 0, -1};

}  // namespace

REGISTER_COMPONENT(CameraMgr)

CameraMgr& CameraMgr::showOrCreate() {
    if (!self || self->object().isDestroyed()) {
        // A level with fly sections brings its own rig, hidden until the first of them needs it.
        if (const Ref<CameraMgr> waiting = Object::findComponent<CameraMgr>(Search::All)) {
            waiting->show();
        } else {
            copyOf(Data::self->cameraMgr);
        }
    }
    // self is set in onCreate, so the branches above count on it having run by now.
    self->show();
    return *self;
}

void CameraMgr::onAfterFrame() {
    if (!followTargetTF) return;
    const double delta = isIgnoreTimescale_ ? TimeMgr::unscaledDeltaTime() : TimeMgr::deltaTime();
    // With a duration of 0 this is false at once, so the division below never meets a zero.
    if (curChangeAttachV3Duration_ < changeAttachV3Duration_) {
        curChangeAttachV3Duration_ += delta;
        attachV3 = lerp(fromAttachV3_, toAttachV3_, curChangeAttachV3Duration_ / changeAttachV3Duration_);
    }
    const Vec3 target = followTargetTF->position();
    const std::optional<Vec3> framed = framedGoal(target);
    Vec3 goal = framed.value_or(target + attachV3);
    // Keeping the present height cancels the rise only; x and z still follow.
    if (!framed && isSmallJump(goal.y - position().y)) goal.y = position().y;
    if (Data::self->isCoinGain) goal += coinChapterOffset;
    const double pace = framed ? cameraMove * BossFraming::hurry : cameraMove;
    // A share of the remaining way: with cameraMove 1 and a frame of 0.02 s it is 2%, or 10% while
    // bosses are framed.
    object().setPosition(lerp(position(), goal, pace * delta));
}

std::optional<Vec3> CameraMgr::framedGoal(const Vec3& target) const {
    const auto lens = mainCameraTF ? mainCameraTF->get<Camera>() : nullptr;
    const auto framing = lens ? BossFraming::of(*lens, target, attachV3.x, attachV3.y) : std::nullopt;
    if (!framing) return {};
    // riseAt is relative to the usual height, so attachV3.y is added back, while lead takes the
    // place of attachV3.z.
    return target + Vec3{framing->depth(), attachV3.y + framing->riseAt(framing->depth()), framing->lead()};
}

bool CameraMgr::isSmallJump(double rise) const {
    const Ref<Player> hero = Player::self;
    if (!hero || followTargetTF != &hero->object()) return false;
    return rise > 0 && rise <= maxFollowLimitY && !hero->curIsDisControl && !hero->curIsCollideGround;
}

void CameraMgr::SetFollowTarget(Ref<Object> targetTF, bool isIgnoreTimescale) {
    followTargetTF = targetTF;
    isIgnoreTimescale_ = isIgnoreTimescale;
}

void CameraMgr::SetLookPosition(const Vec3& point, double duration, bool isIgnoreTimescale) {
    // An earlier tween would go on pulling the rig to its old goal.
    Tween::killAll(object());
    const Vec3 goal = framedGoal(point).value_or(point + attachV3);
    if (duration <= 0) return object().setPosition(goal);
    Tween::move(object(), goal, duration).ease(Ease::Linear).unscaled(isIgnoreTimescale);
}

void CameraMgr::cutTo(Ref<Object> targetTF) {
    SetFollowTarget(targetTF);
    SetLookPosition(targetTF->position());
}

void CameraMgr::SetAttachV3(const Vec3& offset, double duration) {
    fromAttachV3_ = attachV3;
    toAttachV3_ = offset;
    curChangeAttachV3Duration_ = 0;
    changeAttachV3Duration_ = duration;
    if (duration <= 0) attachV3 = offset;
}

void CameraMgr::SetShowSkillCamera(bool isShow) {
    skillCameraTF->setActive(isShow);
}

}  // namespace ember
