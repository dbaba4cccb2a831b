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
    self->show();
    return *self;
}

void CameraMgr::onAfterFrame() {
    if (!followTargetTF) return;
    if (curChangeAttachV3Duration_ < changeAttachV3Duration_) {
        curChangeAttachV3Duration_ += TimeMgr::deltaTime();
        attachV3 = lerp(fromAttachV3_, toAttachV3_, curChangeAttachV3Duration_ / changeAttachV3Duration_);
    }
    const Vec3 target = followTargetTF->position();
    Vec3 goal = target + attachV3;
    const auto lens = mainCameraTF ? mainCameraTF->get<Camera>() : nullptr;
    if (const auto framing = lens ? BossFraming::of(*lens, target, attachV3.x, attachV3.y) : std::nullopt) {
        goal = target + Vec3{framing->depth(), attachV3.y + framing->riseAt(framing->depth()), framing->lead()};
    } else if (isSmallJump(goal.y - position().y)) {
        goal.y = position().y;
    }
    if (Data::self->isCoinGain) goal += coinChapterOffset;
    object().setPosition(lerp(position(), goal, cameraMove * TimeMgr::deltaTime()));
}

bool CameraMgr::isSmallJump(double rise) const {
    const Ref<Player> hero = Player::self;
    if (!hero || followTargetTF != &hero->object()) return false;
    return rise > 0 && rise <= maxFollowLimitY && !hero->curIsDisControl && !hero->curIsCollideGround;
}

void CameraMgr::SetLookPosition(const Vec3& point, double duration, bool isIgnoreTimescale) {
    Tween::killAll(object());
    if (duration <= 0) return object().setPosition(point + attachV3);
    Tween::move(object(), point + attachV3, duration).ease(Ease::Linear).unscaled(isIgnoreTimescale);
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
