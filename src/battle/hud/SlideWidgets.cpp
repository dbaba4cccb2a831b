#include "battle/hud/SlideWidgets.h"

#include "engine/scene/Registry.h"
#include "engine/ui/UiTween.h"

namespace ember {

REGISTER_COMPONENT(SkillBtnMove)
REGISTER_COMPONENT(StickLeftMove)
REGISTER_COMPONENT(StickRightMove)
REGISTER_COMPONENT(AttackMove)
REGISTER_COMPONENT(RunAttackMove)
REGISTER_COMPONENT(JumpBtnMove)
REGISTER_COMPONENT(JoystickMove)

Tween SlideWidget::slideTo(const Vec3& place) const {
    return UiTween::anchored(group(), place, moveSpeed).ease(Ease::InCubic);
}

void JoystickMove::ShowThisTF() {
    // A slide out that is still under way must not hide it afterwards.
    leaving_.kill();
    JoystickRTF->show();
    slideTo(EndPos);
}

void JoystickMove::hideThisTF() {
    leaving_.kill();
    leaving_ = slideTo(InitPos).onComplete([joystick = JoystickRTF] { joystick->hide(); });
}

}  // namespace ember
