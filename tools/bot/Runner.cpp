/*
 * Steps an imagined hero through the level with raycasts, without moving the real one. The
 * constructor copies the hero's state, `jump` changes the velocity, and `step` moves the leap
 * along z, applies the fall, then feels for walls and adds the run. Contacts found in one step
 * decide what the next jump or step may do.
 */
#include "bot/Runner.h"

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/base/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace ember {
namespace {

constexpr double radius = 0.4, height = 1.9, knee = 0.45;
constexpr double soleDepth = 0.15;
// About 45 degrees: a surface whose normal has a smaller y counts as a wall.
constexpr double steepestGround = 0.7;  // as the y of its normal

std::optional<RaycastHit> feel(const Vec3& from, const Vec3& direction, double length) {
    return Physics::raycast(from, direction, length, Data::self->sceneLayerMask);
}

}  // namespace

Runner::Runner(const Player& hero)
    : feet(hero.position()),
      velocity(hero.myRigidbody->velocity),
      facing(hero.isLookRight ? 1 : -1),
      jumpsLeft(hero.curJumpNum),
      isOnGround(hero.curIsCollideGround),
      isAtWall(hero.curIsCollideWall),
      isHoldingWall(hero.curStateType == Player::StateType::HoldWall),
      isOffWall(hero.isJumpWall),
      runSpeed(hero.curMoveSpeed),
      jumpSpeed(hero.jumpSpeed),
      slideSpeed(hero.holdWallSpeed) {}

void Runner::jump() {
    if (!isOnGround && isAtWall) {
        jumpsLeft = 0;
        // Turned before the velocity is scaled, so that the leap takes the new direction.
        facing = -facing;
        velocity += Player::wallJumpVelocity.scaled({1, 1, facing});
        isOffWall = true;
    } else if (canJump()) {
        --jumpsLeft;
        velocity.y = jumpSpeed;
    }
    isHoldingWall = false;
}

void Runner::step() {
    // Looks ahead by the distance of this step, so that a fast leap cannot pass through a wall.
    if (velocity.z * facing > 0 && meetsWall(radius + std::abs(velocity.z) * Clock::stepSeconds)) velocity.z = 0;
    feet.z += velocity.z * Clock::stepSeconds;
    fall();

    if (isOnGround) {
        facing = 1;
        isOffWall = false;
    }
    isAtWall = meetsWall(radius + Player::wallReach);
    // A hold starts once the rise is over, but one already begun goes on.
    isHoldingWall = isAtWall && !isOnGround && (isHoldingWall || velocity.y <= 0);
    if (isHoldingWall) velocity = {0, slideSpeed, 0};
    // During a leap off a wall its own velocity carries the runner, so no running speed is added.
    if (!isAtWall && !isOffWall) feet.z += facing * runSpeed * Clock::stepSeconds;
}

void Runner::fall() {
    const double pull = Physics::gravity().y * Clock::stepSeconds;
    const double rise = (velocity.y + pull / 2) * Clock::stepSeconds;
    velocity.y += pull;
    if (rise > 0 && feel(feet + Vec3::up * knee, Vec3::up, height - knee + rise)) {
        velocity.y = 0;
        return;
    }
    // Ends `soleDepth` below where the feet will be: with a rise of -0.1 the ray is 0.7 long and
    // reaches 0.25 below the old feet.
    const auto ground = feel(feet + Vec3::up * knee, Vec3::down, knee + soleDepth - rise);
    feet.y += rise;
    if (ground && feet.y <= ground->point.y) {
        feet.y = ground->point.y;
        if (velocity.y < 0) velocity = Vec3::zero;
    }
    // Refilled on landing alone, so the first steps of a jump, still close to the ground, give no
    // jump back.
    if (ground && !isOnGround) jumpsLeft = Player::jumpsAfterLanding;
    isOnGround = ground.has_value();
}

bool Runner::meetsWall(double within) const {
    // In the air the soles must clear a ledge, although the real hero can scramble over one.
    for (const double level : {height, isOnGround ? knee : 0.0}) {
        const auto hit = feel(feet + Vec3::up * level, Vec3::forward * facing, within);
        if (hit && hit->normal.y < steepestGround) return true;
    }
    return false;
}

}  // namespace ember
