#pragma once

#include "battle/body/Bullet.h"
#include "engine/scene/Asset.h"

namespace ember {

class Biont;

/// The general bullet, hit zone and blast. Contacts need a trigger collider and a rigid body on its object.
class Bullet0 : public Bullet {
public:
    /// What the level's geometry does to it.
    enum class SceneAffectMode { Null, Destroy, Stay };
    /// `Once` hits an area as it starts, `Loop` every `attackCd`, `Collider` whatever it sweeps through.
    enum class AttackMode { Once, Loop, Collider };
    enum class ForceType { RelativeWorld, RelativeSelf, RandomZ };

    AttackMode attackMode = AttackMode::Once;
    bool isAttackOneHp = false;
    int attackBase = 0;
    int attackAddWithLevel = 0;
    float weaponAttackMultiple = 1;
    float attackRadius = 0;
    float attackCd = 0;
    bool isPenetrateTarget = false;
    ForceType forceType = ForceType::RelativeWorld;
    Vec3 forceV3;

    float speed = 0;  // covered twice a step until it meets the scene
    float delayFireTime = 0;
    SceneAffectMode sceneAffectMode = SceneAffectMode::Null;
    bool isAutoDestroy = false;
    float autoDestroyDelayTime = 0;

    bool isCameraShake = false;
    AudioClip bornAC, hitBiontAC;
    Template hitBiontEffectObj, destroyEffectObj;

    SCENE_FIELDS_AFTER(Bullet, attackMode, isAttackOneHp, attackBase, attackAddWithLevel, weaponAttackMultiple,
                       attackRadius, attackCd, isPenetrateTarget, forceType, forceV3, speed, delayFireTime,
                       sceneAffectMode, isAutoDestroy, autoDestroyDelayTime, isCameraShake, bornAC, hitBiontAC,
                       hitBiontEffectObj, destroyEffectObj)

    int attack = 0;

    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    void SetInit();
    int startingAttack() const;
    Vec3 GetForceV3() const;
    void hit(Biont& body);
    void hitAll(const Table<Ref<Biont>>& bodies);
    void SetAttack();
    void SetColliderAttack();
    void SetTriggerOperate(Collider& other);
    void stepLoop();
    double loopCooldown() const;
    void lookAhead();
    void advance();
    void burstAndHide();
    void burstAndRecycle();

    double curAutoDestroyDelayTime = 0;
    double curAttackCdTime = 0;  // a due time, but a countdown in an enemy's bullet
    double curDelayTime = 0;
    float curSpeed = 0;
    bool curIsPauseAttack = true;
    bool isColliderScene = false;
    bool isStarted = false;
};

}  // namespace ember
