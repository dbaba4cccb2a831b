/*
 * Takes a shot from its activation to its end. SetInit works out the attack and resets the speed
 * and timers; onFrame then moves the shot, runs the sweep or loop that `attackMode` asks for,
 * looks ahead for scenery and checks the lifetime. Damage comes either from these searches or from
 * trigger contacts, and both ways end in hit(). A shot that is spent leaves its burst effect
 * behind and is hidden or handed to the pool.
 */
#include "battle/body/Bullet0.h"

#include "battle/body/Biont.h"
#include "battle/body/Combat.h"
#include "core/camera/CameraMove.h"
#include "core/camera/CameraRigs.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "core/tools/Tool.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

// In the pure-attack chain, hero 2's fourth skill loops faster with every ten hero levels.
constexpr int levelsPerLoopStep = 10;
constexpr int mostLoopSteps = 4;
constexpr double secondsPerLoopStep = 0.1;

}  // namespace

REGISTER_COMPONENT(Bullet0)

void Bullet0::onEnable() {
    // The first enabling comes before onStart and is left to it, so SetInit does not run twice; a
    // reused copy has started already and is set up afresh here.
    if (isStarted) SetInit();
}

void Bullet0::onStart() {
    isStarted = true;
    SetInit();
}

void Bullet0::SetInit() {
    curDelayTime = Clock::time() + delayFireTime;
    Data::self->SetPlayEffectAC(bornAC);
    // Must come before SetAttack, which in the Once mode deals this amount straight away.
    attack = startingAttack();
    if (attackMode == AttackMode::Once) {
        SetAttack();
        CameraRigs::shake();
    }
    curAutoDestroyDelayTime = TimeMgr::time() + autoDestroyDelayTime;
    curSpeed = speed;
    curIsPauseAttack = attackMode == AttackMode::Loop;
    isColliderScene = false;
}

int Bullet0::startingAttack() const {
    if (isAttackOneHp) return 1;
    switch (selfType) {
        case SelfType::Player: return Combat::heroAttack(attackBase, attackAddWithLevel, weaponAttackMultiple);
        case SelfType::Enemy: return Combat::enemyAttack(attackBase, attackAddWithLevel);
        // A base of 10 with 2 a level gives a level 3 pet 16.
        case SelfType::Pet: return attackBase + attackAddWithLevel * Data::self->savePetLevels[Data::self->curPetI];
    }
    return 0;
}

Vec3 Bullet0::GetForceV3() const {
    switch (forceType) {
        case ForceType::RelativeWorld: break;
        case ForceType::RelativeSelf: return object().rotation() * forceV3;
        // The push may go either way along z: a z of 5 gives something between -5 and 5.
        case ForceType::RandomZ: return forceV3.withZ(Random::between(-forceV3.z, forceV3.z));
    }
    return forceV3;
}

void Bullet0::onFrame() {
    advance();
    if (attackMode == AttackMode::Collider) SetColliderAttack();
    if (attackMode == AttackMode::Loop) stepLoop();
    if (isShown() && !isColliderScene) {
        // Until scenery is met ahead, a frame has two moves: at speed 10 and a delta of 0.02, the
        // shot goes 0.2 before the look ahead and 0.2 after it. Once `isColliderScene` is set,
        // later frames keep only the first.
        lookAhead();
        advance();
    }
    if (isShown() && isAutoDestroy && TimeMgr::time() >= curAutoDestroyDelayTime) burstAndRecycle();
}

void Bullet0::advance() {
    if (curSpeed == 0 || Clock::time() < curDelayTime) return;
    object().moveBy(object().forward() * curSpeed * TimeMgr::deltaTime());
}

void Bullet0::lookAhead() {
    if (sceneAffectMode == SceneAffectMode::Null) return;
    if (!Physics::raycast(position(), object().forward(), speed * TimeMgr::deltaTime(), Data::self->sceneLayerMask)) {
        return;
    }
    isColliderScene = true;
    if (sceneAffectMode == SceneAffectMode::Destroy) burstAndHide();
    CameraRigs::shake();
}

void Bullet0::stepLoop() {
    if (selfType != SelfType::Enemy) {
        // The gate stands open for one physics step, whose contacts deal the hits.
        curIsPauseAttack = TimeMgr::time() < curAttackCdTime;
        // Here `curAttackCdTime` is the moment at which the gate next opens, whereas for an
        // enemy's shot below it is the time left, counted down.
        if (!curIsPauseAttack) curAttackCdTime = TimeMgr::time() + loopCooldown();
        return;
    }
    curAttackCdTime -= TimeMgr::deltaTime();
    if (curAttackCdTime > 0) return;
    curAttackCdTime = attackCd;
    SetAttack();
    CameraRigs::shake();
}

double Bullet0::loopCooldown() const {
    Data& data = *Data::self;
    if (data.curChapterMode != ChapterMode::InfiniteFight || !data.isPlayer2Skill4Release) return attackCd;
    // Whole tens of levels count: level 25 takes off 2 * 0.1 = 0.2 seconds, and from level 40 on
    // the cut stays at 0.4.
    return attackCd - secondsPerLoopStep * std::min(data.curSavePlayer().level / levelsPerLoopStep, mostLoopSteps);
}

void Bullet0::hit(Biont& body) {
    const int amount = Tool::GetAddRandom(attack);
    body.SetReceiveAttack(amount, GetForceV3());
    Data::self->SetPlayEffectAC(hitBiontAC);
}

void Bullet0::hitAll(const Table<Ref<Biont>>& bodies) {
    for (const auto& body : bodies) {
        hit(*body);
        if (!isPenetrateTarget) burstAndHide();
    }
}

void Bullet0::SetAttack() {
    hitAll(Combat::bodiesWithin(position(), attackRadius, attackTargetLayer));
}

void Bullet0::SetColliderAttack() {
    // A sweep that stood still would hit again in every step of a pause.
    if (TimeMgr::deltaTime() == 0) return;
    Table<Ref<Biont>> bodies;
    // The sweep is as long as one frame's move at full speed, so a fast shot does not skip over a
    // body between two positions.
    const double length = speed * TimeMgr::deltaTime();
    for (const auto& met :
         Physics::sphereCastAll(position(), attackRadius, object().forward(), length, attackTargetLayer)) {
        if (const auto body = met.collider->get<Biont>()) bodies.push_back(body);
    }
    hitAll(bodies);
    if (isCameraShake && CameraMove::self) CameraMove::self->shakeScreen();
}

void Bullet0::onTriggerEnter(Collider& other) {
    // A Loop shot must hit the same body repeatedly, so it goes by onTriggerStay and its gate; the
    // other modes hit once on entering.
    if (attackMode != AttackMode::Loop) SetTriggerOperate(other);
}

void Bullet0::onTriggerStay(Collider& other) {
    if (attackMode == AttackMode::Loop && !curIsPauseAttack) SetTriggerOperate(other);
}

void Bullet0::SetTriggerOperate(Collider& other) {
    // A new copy can touch something before its first start has given it an attack.
    if (!isStarted) attack = startingAttack();
    // An enemy's shot deals nothing on contact: its hits come from SetAttack and
    // SetColliderAttack, through the target mask.
    if (other.layer() == Data::self->enemyLayer && selfType != SelfType::Enemy) {
        const auto body = other.get<Biont>();
        if (!body) return;
        hit(*body);
        Combat::spawn(hitBiontEffectObj, other.position());
        if (!isPenetrateTarget) burstAndRecycle();
    } else if (other.layer() == Data::self->sceneLayer && sceneAffectMode != SceneAffectMode::Null) {
        // Only the current speed is cleared, so SetInit can restore it from `speed` at the next
        // use.
        if (sceneAffectMode == SceneAffectMode::Stay) curSpeed = 0;
        if (sceneAffectMode == SceneAffectMode::Destroy) burstAndRecycle();
        CameraRigs::shake();
    }
}

void Bullet0::burstAndHide() {
    Combat::spawn(destroyEffectObj, position());
    hide();
}

void Bullet0::burstAndRecycle() {
    Combat::spawn(destroyEffectObj, position());
    Pool::SetRecycleOrDestroy(object());
}

}  // namespace ember
