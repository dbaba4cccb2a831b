// How the hero runs and jumps, and what it feels of the ground and of walls.
#include "battle/hero/Player.h"
#include "battle/skills/SkillParent.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace ember {

using enum Player::StateType;

void Player::onTriggerEnter(Collider& other) {
    if (other.layer() != Data::self->sceneLayer || ++collideGroundNum != 1) return;
    curIsCollideGround = true;
    curJumpNum = jumpsAfterLanding;
}

void Player::onTriggerExit(Collider& other) {
    if (other.layer() == Data::self->sceneLayer && --collideGroundNum == 0) curIsCollideGround = false;
}

void Player::senseWall() {
    const Vec3 ahead = object().forward();
    // Pits and springs turn the object directly.
    isLookRight = ahead.z > -0.5;
    const auto meetsWall = [&](const Vec3& from) {
        return Physics::raycast(from, ahead, bodyRadius + wallReach, Data::self->sceneLayerMask).has_value();
    };
    curIsCollideWall = meetsWall(headV3) || meetsWall(wallRaycastPointTF->position());
}

void Player::followContacts() {
    if (curIsDisControl) isJumpWall = false;
    if (curIsCollideGround) {
        if (isIn(Jump, HoldWall)) SetAnimParam(Move);
        if (!isIn(Roll)) isJumpWall = false;
    } else if (curIsCollideWall && myRigidbody->velocity.y <= 0) {
        if (!isIn(HoldWall, RollLoop)) enterUnlessDeadOrInSkill(HoldWall);
    } else if (isIn(Move) && !curIsOnRope && !curIsDisControl) {
        SetAnimParam(Jump);
    }
}

void Player::SetControlMove(bool isMove, bool isRight) {
    if (isJumpWall || curIsOnRope || isIn(Hurt, Dead, Attack)) return;

    if (!isMove || curIsDisControl) {
        const bool runsByItself = isAutoAttack || Data::self->curChapterMode == ChapterMode::AttackEndless;
        if (!runsByItself) myAnimator->setFloat("Forward", 0);
    } else if (isIn(StateType::Skill)) {
        const SkillParent& skill = *skills[curSkillI].skillParent;
        if (skill.curIsControlMove && skill.curControlMoveSpeed > 0) advance(skill.curControlMoveSpeed);
    } else {
        if (curIsCollideGround) SetSelfRotation(isRight);
        advance(curMoveSpeed);
        myAnimator->setFloat("Forward", curIsCollideWall ? 0 : 1);
    }
}

void Player::SetSelfRotation(bool isRight) {
    isLookRight = isRight;
    face(isRight);
}

void Player::advance(double speed) {
    if (!curIsCollideWall) object().moveBy(object().forward().withX(0) * speed * TimeMgr::deltaTime());
}

void Player::setVerticalSpeed(double speed) {
    myRigidbody->velocity.y = speed;
}

void Player::SetControlJump() {
    if (curIsDisControl || isDeadOrInSkill() || isIn(Bump)) return;

    if (!curIsCollideGround && curIsCollideWall) {
        jumpOffWall();
    } else if (curIsCollideGround || curJumpNum > 0) {
        --curJumpNum;
        setVerticalSpeed(jumpSpeed);
        SetAnimParam(curIsCollideGround ? Jump : Roll);
    } else {
        return;
    }
    Data::self->SetPlayEffectAC(isIn(Jump) ? jumpAC : airJumpAC);
}

void Player::jumpOffWall() {
    curJumpNum = 0;
    SetSelfRotation(!isLookRight);
    myRigidbody->addVelocity(wallJumpVelocity.scaled({1, 1, isLookRight ? 1 : -1}));
    SetAnimParam(Roll);
    isJumpWall = true;
}

void Player::readKeyboard() {
    if (Data::self->curGameMode == GameMode::RunAttack) {
        const bool isRight = Input::isKeyHeld("D");
        isKeyBoardControl = isRight || Input::isKeyHeld("A");
        if (isKeyBoardControl) SetControlMove(true, isRight);
    }
    if (Input::wasKeyPressed("Space")) SetControlJump();
    if (Input::wasKeyPressed("J")) SetControlRunAttack();

    constexpr std::pair<std::string_view, int> skillKeys[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", fourthSkillI}};
    for (const auto& [key, skillI] : skillKeys) {
        if (Input::wasKeyPressed(key)) SetControlSkill(skillI);
    }
}

}  // namespace ember
