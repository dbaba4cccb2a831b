/*
 * Moves an enemy in two stages: first along x to the hero's plane, then back and forth along z in
 * moves picked at random. A frame picks a move if one is due, steps the current state and then
 * runs the timers, which may start a skill. Hits arrive between these steps and either make it
 * reel or end its life. `isBorned` separates the stages.
 */
#include "battle/enemies/ArenaEnemy.h"

#include "battle/hero/Player.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/physics/Rigidbody.h"

namespace ember {
namespace {

constexpr float firstSkillExtraWait = 5;
/// It keeps its facing while the hero is this close, so the hero can slip behind it.
constexpr double turnsBeyond = 2;

}  // namespace

void ArenaEnemy::SetInit() {
    ArmedEnemy::SetInit();
    roster_.join(*this);
    // With a `skillCD` of 8 the first wait is anywhere from 0 to 13 seconds, so enemies that start
    // together need not cast together.
    curSkillCD = static_cast<float>(Random::between(0, skillCD + firstSkillExtraWait));
    // Undoes the freeze from the end of an earlier walk in, which would hold it off the hero's
    // plane.
    myRigidbody->freezeX = false;
    myRigidbody->useGravity = true;
    isBorned = false;
    myAnimator->setFloat("Forward", 1);
    // One that starts exactly on the plane has no walk to make.
    if (Player::self && Player::self->position().x == position().x) becomeBorn();
}

void ArenaEnemy::becomeBorn() {
    isBorned = true;
    // The flag and the real facing must change together, since later turns are decided by the flag
    // alone.
    isLookRight = true;
    face(true);
    curMoveMode = MoveMode::Stop;
    myAnimator->setFloat("Forward", 0);
}

void ArenaEnemy::onFrame() {
    if (!Player::self) return;
    refreshBodyCenter();
    if (isBorned && curMoveSelectCd <= 0) SetSelectMove();
    SetShadow();
    SetCheckAnimState();
    // The state's name carries the kind of reel, such as Hurt1 for `curHurtI` 1.
    if (curStateType == StateType::Hurt && hasEnded(concat("Hurt", curHurtI))) SetState(StateType::Move);
    SetCheckData();
}

void ArenaEnemy::SetCheckData() {
    // Stepped before the test for death, so a flash can run out on a dead body.
    hurtSkinEffectTF.step();
    if (isDead) return;
    Combat::countDown(curMoveSelectCd);
    countDownCooldowns();
    if (isBorned && isSkillReady()) SetState(StateType::Skill);
}

void ArenaEnemy::SetSelectMove() {
    // The upper end is excluded, so 0 to 2 cover the three modes.
    curMoveMode = marchesLeft() ? MoveMode::Left : static_cast<MoveMode>(Random::range(0, 3));
    // The walking modes get their value in `SetChangeMoveAnimParam`, as it depends on the hero's
    // side.
    if (curMoveMode == MoveMode::Stop) myAnimator->setFloat("Forward", 0);
    curMoveSelectCd = static_cast<float>(Random::between(minMoveSelectCd, maxMoveSelectCd));
}

void ArenaEnemy::stepMove() {
    const Vec3 hero = Player::self->position();
    if (!isBorned) {
        walkIn(hero);
    } else {
        SetRotationToTarget(hero);
        SetChangeMoveAnimParam(hero);
        const double speed = curMoveMode == MoveMode::Left ? -moveSpeed : moveSpeed;
        if (curMoveMode != MoveMode::Stop) object().moveBy({0, 0, speed * TimeMgr::deltaTime()});
    }
    attackIfHeroIsNear();
}

void ArenaEnemy::walkIn(const Vec3& hero) {
    const double left = hero.x - position().x;
    const double stride = moveSpeed * TimeMgr::deltaTime();
    // At speed 3 and a frame of 0.02 the stride is 0.06. With 0.05 left it is set on the plane
    // instead of stepping past it.
    if (std::abs(left) > stride) {
        object().setRotation(Quat::lookAlong({left, 0, 0}));
        object().moveBy({std::copysign(stride, left), 0, 0});
        return;
    }
    object().setPosition(position().withX(hero.x));
    myRigidbody->velocity.x = 0;
    // From here on, physics cannot push it off the plane.
    myRigidbody->freezeX = true;
    becomeBorn();
}

void ArenaEnemy::SetRotationToTarget(const Vec3& hero) {
    if (distance(hero, position()) < turnsBeyond || std::abs(hero.y - position().y) > turnHeight()) return;
    const bool isHeroRight = hero.z >= position().z;
    if (isHeroRight == isLookRight || (isHeroRight && marchesLeft())) return;
    isLookRight = isHeroRight;
    face(isLookRight);
}

void ArenaEnemy::SetChangeMoveAnimParam(const Vec3& hero) {
    if (curMoveMode == MoveMode::Stop) return;
    // True for right with the hero on the right and for left with the hero on the left; otherwise
    // it walks backwards.
    const bool isTowardHero = (curMoveMode == MoveMode::Right) == (hero.z >= position().z);
    myAnimator->setFloat("Forward", isTowardHero ? 1 : -1);
}

void ArenaEnemy::SetReceiveAttack(int attack, const Vec3& force, bool isCrit) {
    if (curHp <= 0) return;
    const int damage = scaledDamage(attack);
    Combat::showDamage(damage, isCrit, bodyCenterV3);
    loseHp(damage);

    // Read before the reel or death changes the state. A caster is neither pushed nor made to
    // reel; a boss is not pushed but can reel.
    const bool isCasting = curStateType == StateType::Skill;
    if (!isCasting && !isBoss) myRigidbody->addImpulse(force);
    if (curHp > 0) {
        if (!isCasting) reel(force.y > 0 ? 1 : 0);
        hurtSkinEffectTF.start();
        return;
    }
    myRigidbody->useGravity = true;  // a skill may have left it hanging
    die();
    if (isBoss) winBattle(Player::self ? Player::self->position() : position(), sweep());
}

void ArenaEnemy::reel(int hurtI) {
    // Has to be read before `SetState`, after which the state no longer tells a new reel from a
    // repeated one. A repeated one is replayed from its beginning.
    const bool wasReeling = curStateType == StateType::Hurt;
    curHurtI = hurtI;
    myAnimator->setInteger("HurtI", curHurtI);
    SetState(StateType::Hurt);
    if (wasReeling) myAnimator->replay();
}

}  // namespace ember
