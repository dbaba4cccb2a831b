// The hero's state machine, and the calls by which level scripts drive it.
#include "battle/hero/Player.h"
#include "battle/skills/SkillParent.h"
#include "engine/base/Strings.h"
#include "engine/physics/Rigidbody.h"

namespace ember {

using enum Player::StateType;

// Holds this file's only write to curStateType, so the state, isDead and the played animation
// change together. Asking for the current state again is meaningful: in Attack and RunAttack it
// can queue a follow-up instead of starting the chain anew.
void Player::SetAnimParam(StateType state) {
    // Leaving an opening pose hands control back, whatever comes next. A caller that wants control
    // withheld must set the flag again afterwards.
    if (isIn(AttackStart, GameStart) && state != curStateType) {
        curIsDisControl = false;
        if (isIn(AttackStart)) SetSelfRotation(true);
    }

    const bool isRepeat = state == curStateType;
    switch (state) {
        case HoldWall: myRigidbody->velocity = Vec3::zero; break;
        case Attack:
            if (!isRepeat) beginAttack("AttackI", 0);
            // A press counts only while the animator is in the clip of the current hit: with
            // curAttackI at 1 that is "Attack1". The |= keeps a press that was already queued.
            isNextAttack |= isRepeat && curAnimatorStateInfo.isName(concat("Attack", curAttackI));
            break;
        case RunAttack:
            if (!isRepeat) beginAttack("RunAttackI", 0);
            isNextAttack |= isRepeat && curIsCollideGround;
            break;
        case AttackOnRope:
            if (!isRepeat) beginAttack("AttackI", 0);
            break;
        case AttackStart: object().setEuler({0, 90, 0}); break;  // toward the camera
        default: break;
    }
    // Assigned after the switch, because the checks above compare with the state being left.
    curStateType = state;
    isDead = state == Dead;
    playState(static_cast<int>(state));
}

void Player::enterUnlessDeadOrInSkill(StateType state) {
    if (!isDeadOrInSkill()) SetAnimParam(state);
}

void Player::stepState() {
    readAnimator();
    const auto moveOnAfter = [this](std::string_view clip) {
        if (hasEnded(clip)) SetAnimParam(Move);
    };
    switch (curStateType) {
        case Move:
        case Jump: break;
        case HoldWall:
            setVerticalSpeed(holdWallSpeed);
            if (!curIsCollideWall) SetAnimParam(Move);
            break;
        case Roll:
            if (hasEnded("Roll")) SetAnimParam(restingState());
            break;
        case Hurt: moveOnAfter("Hurt"); break;
        case Dead: stepDeath(); break;
        case Attack: stepNormalChain(); break;
        case RunAttack: stepRunChain(); break;
        case AttackOnRope: stepRopeAttack(); break;
        case StateType::Skill:
            // A skill has no clip to wait for here; the state lasts until the skill's own object
            // goes inactive.
            if (!skills[curSkillI].skillParent->object().isActive()) SetAnimParam(Move);
            break;
        case Bump:
            if (hasEnded("Bump")) curIsDisControl = false;
            moveOnAfter("Bump");
            break;
        case OnRope:
            if (!curIsOnRope) SetAnimParam(Jump);
            break;
        case Win: moveOnAfter("Win"); break;
        case RollLoop:
            // The loop lasts as long as control is withheld, so whoever clears curIsDisControl
            // also ends it.
            if (!curIsDisControl) SetAnimParam(Jump);
            break;
        case AttackStart: moveOnAfter("AttackStart"); break;
        case GameStart: moveOnAfter("GameStart"); break;
    }
}

void Player::SetControlSkill(int skillI) {
    if (curIsDisControl || isDeadOrInSkill()) return;
    // The fourth skill uses slot 3, while the animator gets the number as passed in.
    curSkillI = skillI == fourthSkillI ? 3 : skillI;
    myAnimator->setInteger("SkillI", skillI);
    SetAnimParam(StateType::Skill);
    skills[curSkillI].skillParent->show();
}

void Player::SetGameStartState() {
    enterStartState(GameStart);
}

void Player::SetAttackStartState() {
    enterStartState(AttackStart);
}

void Player::enterStartState(StateType state) {
    enterUnlessDeadOrInSkill(state);
    // Set after the change, since going from one opening pose to the other clears the flag on the
    // way. If the change was refused, the comparison leaves control with the hero.
    curIsDisControl = curStateType == state;
}

void Player::SetOnRopeState(bool isToOnRope) {
    if (curIsOnRope == isToOnRope) return;
    // Recorded even when a dead hero or a running skill refuses the state change below.
    curIsOnRope = isToOnRope;
    enterUnlessDeadOrInSkill(isToOnRope ? OnRope : Jump);
    if (isToOnRope) myRigidbody->velocity = Vec3::zero;
}

void Player::SetRollLoopState(int rollLoopI) {
    if (isDeadOrInSkill() || (isIn(RollLoop) && curRollLoopI == rollLoopI)) return;
    // The spring has taken control away, and keeps it even if this cuts an opening pose short.
    const bool wasDisControl = curIsDisControl;
    curRollLoopI = rollLoopI;
    myAnimator->setInteger("RollLoopI", rollLoopI);
    SetAnimParam(RollLoop);
    // Coming from AttackStart, SetAnimParam has just cleared the flag; without this line the next
    // stepState would turn the loop into a Jump.
    curIsDisControl = wasDisControl;
}

void Player::SetBumpState() {
    enterUnlessDeadOrInSkill(Bump);
}

}  // namespace ember
