/*
 * Drives an enemy whose attacks and skills live in child objects. SetState shows the chosen child,
 * and isStateOver takes its going inactive as the sign to return to Move, the one state in which
 * onFrame looks for a new skill or attack. Cooldowns are kept as the points in game time from
 * which the next use is allowed.
 */
#include "battle/enemies/RunEnemy.h"

#include "battle/body/AttackParent.h"
#include "battle/enemies/WeightedPick.h"
#include "battle/hero/Player.h"
#include "battle/skills/SkillParent.h"
#include "core/time/TimeMgr.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(RunEnemy)

void RunEnemy::SetInit() {
    // Comes before SetState, because entering Move shows moveParentObj, which this call hides.
    putWeaponsAway();
    SetState(isBoss ? StateType::Born : StateType::Move);
    roster_.join(*this);
    if (isFlyEnemy) myRigidbody->isKinematic = true;
    myRigidbody->velocity = Vec3::zero;
    // Holds back the first skill too: enabled at time 10 with skillCd 4, it can cast from 14 on.
    curSkillCdTime = TimeMgr::time() + skillCd;
    Combat::setShown(triggerAttackObj, true);
}

void RunEnemy::putWeaponsAway() {
    moveParentObj->hide();
    for (const Attack& attack : attacks) attack.attackParent->hide();
    for (const Skill& skill : skills) skill.skillParent->hide();
}

void RunEnemy::SetState(StateType state) {
    // The world stands still while a boss makes its entrance.
    myAnimator->isUnscaled = state == StateType::Born;
    switch (state) {
        case StateType::Move:
            moveParentObj->show();
            myAnimator->setFloat("Forward", 1);
            break;
        case StateType::Dead:
            putWeaponsAway();
            Combat::setShown(triggerAttackObj, false);
            break;
        case StateType::Attack: beginAttack(); break;
        case StateType::Skill: beginSkill(); break;
        default: break;
    }
    Enemy::SetState(state);
}

void RunEnemy::beginAttack() {
    curAttackCdTime = TimeMgr::time() + attackCd;
    curAttackI = pickByWeight(attacks, curAttackI);
    myAnimator->setInteger("AttackI", curAttackI);
    attacks[curAttackI].attackParent->show();
}

void RunEnemy::beginSkill() {
    curSkillCdTime = TimeMgr::time() + skillCd;
    curSkillI = pickByWeight(skills, curSkillI);
    myAnimator->setInteger("SkillI", curSkillI);
    SkillParent& skill = *skills[curSkillI].skillParent;
    // The mover stays hidden during such a cast until SetState(Move) shows it again.
    if (!skill.curIsControlMove) moveParentObj->hide();
    skill.show();
}

void RunEnemy::onFrame() {
    refreshBodyCenter();
    readAnimator();
    // Precedes SetCheckData, so an enemy whose attack has just ended can start its next action in
    // the same frame.
    if (isStateOver()) SetState(StateType::Move);
    SetShadow();
    hurtSkinEffectTF.step();
    if (curStateType == StateType::Move) SetCheckData();
    stepDeath();
}

bool RunEnemy::isStateOver() const {
    switch (curStateType) {
        case StateType::Attack: return !attacks[curAttackI].attackParent->object().isActive();
        case StateType::Skill: return !skills[curSkillI].skillParent->object().isActive();
        case StateType::Born: return hasEnded("Born");
        default: return false;
    }
}

void RunEnemy::SetCheckData() {
    const double now = TimeMgr::time();
    // When both are due the skill wins, and unlike the attack it does not ask how near the hero
    // is.
    if (!skills.empty() && now >= curSkillCdTime) {
        SetState(StateType::Skill);
    } else if (!attacks.empty() && now >= curAttackCdTime &&
               Combat::heroInFront(*this, position(), attackCheckDistance)) {
        SetState(StateType::Attack);
    }
}

void RunEnemy::SetReceiveAttack(int attack, const Vec3& force, bool isCrit) {
    if (isDead) return;
    const int damage = scaledDamage(attack);
    Combat::showDamage(damage, isCrit, bodyCenterV3);
    loseHp(damage);
    if (curHp > 0) {
        hurtSkinEffectTF.start();
        push(force, hurtIgnoreForceType);
        return;
    }
    // A kinematic body does not react to impulses, so this must precede the last push. SetInit
    // makes it kinematic again for the next use.
    if (isFlyEnemy) myRigidbody->isKinematic = false;
    die();
    // Called after die(), so if the sweep reaches this boss as well, isDead turns the hit away.
    if (isBoss) winBattle(Player::self ? Player::self->position() : position(), Sweep::Tagged);
    push(force, deadIgnoreForceType);
}

void RunEnemy::push(const Vec3& force, IgnoreForceType ignored) {
    if (ignored == IgnoreForceType::IgnoreV3) return;
    // With IgnoreY, a force of (0, 5, 3) pushes as (0, 0, 3).
    myRigidbody->addImpulse(ignored == IgnoreForceType::IgnoreY ? force.withY(0) : force);
}

}  // namespace ember
