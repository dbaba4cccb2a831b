/*
 * Runs attacks and skills as states timed by the playing clip. SetState picks an entry by weight,
 * restarts its cooldown and gives its index to the animator; SetCheckAnimState then follows the
 * clip up to the hit or release and back to Move. Both halves meet in curAttackI and curSkillI,
 * because the clips are named after them, as in "Attack2".
 */
#include "battle/enemies/ArmedEnemy.h"

#include "battle/enemies/WeightedPick.h"
#include "battle/hero/Player.h"
#include "battle/skills/PlayerSkill.h"
#include "engine/base/Strings.h"

namespace ember {

void ArmedEnemy::SetInit() {
    putSkillsAway();
    SetState(StateType::Move);
}

void ArmedEnemy::putSkillsAway() {
    for (const SkillClass& entry : skills) {
        entry.skill->setEffectsShown(false);
        entry.skill->hide();
    }
}

void ArmedEnemy::SetState(StateType state) {
    // Must come before beginSkill, which overwrites curSkillI: the effects to hide belong to the
    // skill being left.
    if (curStateType == StateType::Skill) skills[curSkillI].skill->setEffectsShown(false);
    if (state == StateType::Attack) beginAttack();
    if (state == StateType::Skill) beginSkill();
    if (state == StateType::Dead) putSkillsAway();
    Enemy::SetState(state);
}

void ArmedEnemy::SetCheckAnimState() {
    readAnimator();
    switch (curStateType) {
        case StateType::Move:
            if (curAnimatorStateInfo.isName("Move")) stepMove();
            break;
        case StateType::Dead: stepDeath(); break;
        case StateType::Attack: stepAttack(); break;
        case StateType::Skill: stepSkill(); break;
        default: break;
    }
}

void ArmedEnemy::countDownCooldowns() {
    Combat::countDown(curAttackCD);
    Combat::countDown(curSkillCD);
}

void ArmedEnemy::attackIfHeroIsNear() {
    if (attacks.empty() || curAttackCD > 0) return;
    if (Combat::heroInFront(*this, strikeCenter(), noticeRadius())) SetState(StateType::Attack);
}

void ArmedEnemy::beginAttack() {
    isWaitAttackFire = true;
    curAttackCD = attackCD;
    // With weights 3 and 1, rolls 0 to 2 give index 0 and roll 3 gives index 1.
    curAttackI = pickByWeight(attacks, curAttackI);
    myAnimator->setInteger("AttackI", curAttackI);
}

void ArmedEnemy::stepAttack() {
    const AttackClass& attack = attacks[curAttackI];
    const std::string clip = concat("Attack", curAttackI);
    // The flag lets the hit land once, although the clip stays past that time for many frames.
    if (isWaitAttackFire && hasReached(clip, attack.FireWithAima)) {
        isWaitAttackFire = false;
        Combat::showAfresh(attack.KnifeLightTFs);
        if (const auto hero = Combat::heroInFront(*this, strikeCenter(), strikeRadius())) {
            const Vec3 away = (hero->position() - position()).normalized();
            // With attackBase 10, attackAddWithLevel 2 and curLevelI 3, the hit carries 16.
            hero->SetReceiveAttack(attack.attackBase + attack.attackAddWithLevel * curLevelI, away * attack.Force);
        }
    } else if (hasEnded(clip)) {
        SetState(StateType::Move);
    }
}

void ArmedEnemy::beginSkill() {
    isWaitSkillFire = true;
    curSkillCD = nextSkillCd();
    curSkillI = pickByWeight(skills, curSkillI);
    myAnimator->setInteger("SkillI", curSkillI);
    skills[curSkillI].skill->setEffectsShown(true);
}

void ArmedEnemy::stepSkill() {
    const std::string clip = concat("Skill", curSkillI);
    if (!curAnimatorStateInfo.isName(clip)) return;

    PlayerSkill& skill = *skills[curSkillI].skill;
    skill.SetEffectsFollow();
    const auto& loop = skill._rangeLoopAnim;
    // After the release, a skill with FireTime 0 ends with its clip. Any other ends when its
    // object goes inactive; until then a range loop sends the clip from loop.end back to
    // loop.start.
    if (isWaitSkillFire) {
        isWaitSkillFire = !hasReached(clip, skill.FireWithAnim);
        if (!isWaitSkillFire) Combat::showAfresh({skill.object()});
    } else if (skill.FireTime == 0 ? hasEnded(clip) : !skill.object().isActive()) {
        SetState(StateType::Move);
    } else if (skill.FireTime != 0 && loop.isRangeLoop && hasReached(clip, loop.end)) {
        myAnimator->play(clip, loop.start);
    }
}

}  // namespace ember
