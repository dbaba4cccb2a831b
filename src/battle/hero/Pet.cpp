/*
 * Keeps the pet near the hero and plays its skill as a close-up with the time scale at 0. While
 * isInCloseUp_ is set, onFrame does not pull the pet back and SetSkill starts no second sequence.
 */
#include "battle/hero/Pet.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "core/time/TimeMgr.h"
#include "core/time/TimeScaleTool.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr Vec3 offsetBehindHero{1, 0.5, -1};  // of a hero who faces right
constexpr double followRate = 15;
constexpr Vec3 offsetFromCamera{-3, 0, 0};
constexpr double flightSeconds = 0.1;
constexpr double closeUpSeconds = 1.5;

}  // namespace

REGISTER_COMPONENT(Pet)

void Pet::onCreate() {
    self = this;
    Biont::onCreate();
}

void Pet::onStart() {
    if (Player::self) object().setPosition(Player::self->position() + offsetBehindHero);
}

void Pet::onFrame() {
    const auto hero = Player::self;
    if (!hero || isInCloseUp_) return;
    face(hero->isLookRight);
    // The z offset of -1 becomes 1 for a hero who faces left, which keeps the pet behind.
    const Vec3 targetV3 = hero->bodyCenterV3 + offsetBehindHero.scaled({1, 1, hero->isLookRight ? 1 : -1});
    // At 60 frames a second the factor is 15 / 60, a quarter of the remaining way per frame.
    object().setPosition(lerp(position(), targetV3, followRate * TimeMgr::deltaTime()));
    refreshBodyCenter();
    if (TimeMgr::deltaTime() > 0) myAnimator->setBool("Forward", hero->curMoveV3.z != 0);
}

void Pet::onDisable() {
    // Without this, leaving in mid close-up could keep the time scale at 0.
    if (isInCloseUp_) setInCloseUp(false);
}

void Pet::SetSkill() {
    if (!isInCloseUp_) run(closeUp());
}

Sequence Pet::closeUp() {
    const Vec3 home = position();
    setInCloseUp(true);
    myAnimator->setTrigger("Skill");
    if (const auto camera = Camera::main()) {
        // Unscaled, since a tween on game time would not advance now.
        Tween::move(object(), camera->position() + offsetFromCamera, flightSeconds).unscaled();
    }
    co_await unscaledSeconds(closeUpSeconds);
    setInCloseUp(false);
    Tween::move(object(), home, flightSeconds).onComplete([this] { Combat::showAfresh({skill.skillObj}); });
}

void Pet::setInCloseUp(bool isInCloseUp) {
    isInCloseUp_ = isInCloseUp;
    TimeScaleTool::SetNormalTimeScale(isInCloseUp ? 0 : 1);
    Combat::setShown(bodyEffect, isInCloseUp);
    myAnimator->isUnscaled = isInCloseUp;
}

}  // namespace ember
