#pragma once

#include "engine/motion/Tween.h"

namespace ember {

/// Slides one group of the HUD's controls into view or out of it. Of two slides under way, the later one wins.
class SlideWidget : public Component {
public:
    double moveSpeed = 0.7;  // seconds
    Vec3 InitPos, EndPos;    // out of view, and in view
    SCENE_FIELDS(moveSpeed, InitPos, EndPos)

    virtual void ShowThisTF() { slideTo(EndPos); }
    virtual void hideThisTF() { slideTo(InitPos); }
    void setInView(bool isInView) { isInView ? ShowThisTF() : hideThisTF(); }

protected:
    Tween slideTo(const Vec3& place) const;

private:
    virtual Ref<Object> group() const = 0;
};

class SkillSlide : public SlideWidget {
public:
    Ref<Object> SkillRTF;
    SCENE_FIELDS_AFTER(SlideWidget, SkillRTF)

private:
    Ref<Object> group() const override { return SkillRTF; }
};

class ButtonSlide : public SlideWidget {
public:
    Ref<Object> btnRTF;
    SCENE_FIELDS_AFTER(SlideWidget, btnRTF)

private:
    Ref<Object> group() const override { return btnRTF; }
};

// All seven sit on one object, where the HUD tells them apart by class.

class SkillBtnMove : public SkillSlide {};
class StickLeftMove : public SkillSlide {};
class StickRightMove : public SkillSlide {};
class AttackMove : public ButtonSlide {};
class RunAttackMove : public ButtonSlide {};

class JumpBtnMove : public SlideWidget {
public:
    Ref<Object> JumpRTF;
    SCENE_FIELDS_AFTER(SlideWidget, JumpRTF)

private:
    Ref<Object> group() const override { return JumpRTF; }
};

/// Also hides the joystick while it is out of view.
class JoystickMove : public SlideWidget {
public:
    Ref<Object> JoystickRTF;
    SCENE_FIELDS_AFTER(SlideWidget, JoystickRTF)

    void ShowThisTF() override;
    void hideThisTF() override;

private:
    Ref<Object> group() const override { return JoystickRTF; }

    Tween leaving_;
};

}  // namespace ember
