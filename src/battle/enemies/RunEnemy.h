#pragma once

#include "battle/enemies/Enemy.h"

namespace ember {

class AttackParent;
class SkillParent;

/// The enemy and boss of fly sections and the endless mode. Child objects move it, strike and cast for it: it only
/// shows them, and waits until they hide.
class RunEnemy : public Enemy {
public:
    /// How much of a hit's push it ignores.
    enum class IgnoreForceType { None, IgnoreV3, IgnoreY };

    struct Attack {
        Ref<AttackParent> attackParent;
        int weight = 0;
        SCENE_FIELDS(attackParent, weight)
    };

    struct Skill {
        Ref<SkillParent> skillParent;
        int weight = 0;
        SCENE_FIELDS(skillParent, weight)
    };

    Ref<Object> moveParentObj;
    Ref<Object> triggerAttackObj;  // shown while it lives
    Table<Attack> attacks;
    float attackCheckDistance = 0;
    float attackCd = 0;
    Table<Skill> skills;
    float skillCd = 0;
    bool isFlyEnemy = false;  // hangs in the air until it dies
    IgnoreForceType hurtIgnoreForceType = IgnoreForceType::None;
    IgnoreForceType deadIgnoreForceType = IgnoreForceType::None;
    SCENE_FIELDS_AFTER(Enemy, deadEffect, hurtMultiple, hurtEffectObjs, hurtSkinEffectTF, bossSkinEffectTF,
                       moveParentObj, triggerAttackObj, attacks, attackCheckDistance, attackCd, skills, skillCd,
                       isFlyEnemy, hurtIgnoreForceType, deadIgnoreForceType)

    int curAttackI = 0;
    int curSkillI = 0;

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, const Vec3& force, bool isCrit) override;

    void onFrame() override;

private:
    void SetInit() override;
    void SetState(StateType state) override;
    void beginAttack();
    void beginSkill();
    void putWeaponsAway();
    bool isStateOver() const;
    void SetCheckData();
    void push(const Vec3& force, IgnoreForceType ignored);

    double curAttackCdTime = 0;
    double curSkillCdTime = 0;
};

}  // namespace ember
