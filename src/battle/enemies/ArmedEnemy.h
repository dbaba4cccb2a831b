#pragma once

#include "battle/enemies/Enemy.h"

namespace ember {

class PlayerSkill;

/// An enemy that picks its own melee attacks and skills and times them against its clips.
class ArmedEnemy : public Enemy {
public:
    struct AttackClass {
        int weight = 0;
        int attackBase = 0;
        int attackAddWithLevel = 0;
        float FireWithAima = 0;  // the normalized time at which it lands
        float Force = 0;
        Table<Ref<Object>> KnifeLightTFs;
        SCENE_FIELDS(weight, attackBase, attackAddWithLevel, FireWithAima, Force, KnifeLightTFs)
    };

    struct SkillClass {
        int weight = 0;
        Ref<PlayerSkill> skill;
        SCENE_FIELDS(weight, skill)
    };

    Table<AttackClass> attacks;
    float attackCD = 0;  // from one start to the next
    float attackDistance = 0;
    Table<SkillClass> skills;
    float moveSpeed = 0;
    SCENE_FIELDS_AFTER(Enemy, deadEffect, attacks, attackCD, attackDistance, skills, moveSpeed)

    int curAttackI = 0;
    int curSkillI = 0;
    float curAttackCD = 0;
    float curSkillCD = 0;

protected:
    void SetInit() override;
    void SetState(StateType state) override;

    virtual float nextSkillCd() const = 0;
    /// In `Move`, while the clip "Move" plays.
    virtual void stepMove() = 0;
    /// The middle of the spheres in which it notices and hits the hero.
    virtual Vec3 strikeCenter() const { return bodyCenterV3; }
    virtual double noticeRadius() const { return bodyRadius + attackDistance / 2; }
    virtual double strikeRadius() const { return bodyRadius + attackDistance; }

    void SetCheckAnimState();
    void countDownCooldowns();
    bool isSkillReady() const { return !skills.empty() && curSkillCD <= 0; }
    void attackIfHeroIsNear();

private:
    void beginAttack();
    void stepAttack();
    void beginSkill();
    void stepSkill();
    void putSkillsAway();

    bool isWaitAttackFire = false;
    bool isWaitSkillFire = false;
};

}  // namespace ember
