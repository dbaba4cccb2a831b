#pragma once

#include <limits>

#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"

namespace ember {

class Rigidbody;

/// A fighting body: the hero, the pet, an enemy or a part of a boss. The body that is hit decides what a hit does.
class Biont : public Component {
public:
    /// A hit that nothing survives.
    static constexpr int killAttack = std::numeric_limits<int>::max();

    Ref<Object> shadowTF;
    SCENE_FIELDS(shadowTF)

    Ref<Object> myTF;
    Ref<Animator> myAnimator;
    Ref<Rigidbody> myRigidbody;
    /// Copied from the animator in each frame step; the components that time hits read it here.
    AnimatorStateInfo curAnimatorStateInfo;
    /// Where hits, numbers and effects appear.
    Vec3 bodyCenterV3;
    float bodyRadius = 0;
    bool isDead = false;

    /// `force` is a push in world space.
    virtual void SetReceiveAttack(int attack, const Vec3& force) { SetReceiveAttack(attack, force, false); }
    virtual void SetReceiveAttack(int /*attack*/, const Vec3& /*force*/, bool /*isCrit*/) {}

    /// Lays the shadow on the ground below, or out of sight.
    void SetShadow();

    /// Whether the clip is playing and has come at least that far.
    bool hasReached(std::string_view clip, double normalizedTime) const {
        return curAnimatorStateInfo.isName(clip) && curAnimatorStateInfo.normalizedTime >= normalizedTime;
    }
    bool hasEnded(std::string_view clip) const { return hasReached(clip, 1); }
    /// Whether the point lies less than a right angle off its forward direction.
    bool isFacing(const Vec3& point) const;

    void onCreate() override;

protected:
    void refreshBodyCenter() { bodyCenterV3 = position() + capsuleColliderCenterV3; }
    void readAnimator() { curAnimatorStateInfo = myAnimator->stateInfo(); }
    /// Hands the animator a state's value and reads what plays now, so that nothing times itself by the old clip.
    void playState(int stateI);
    /// Turns right (+z) or left.
    void face(bool isRight);

    Vec3 capsuleColliderCenterV3;
};

}  // namespace ember
