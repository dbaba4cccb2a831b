/*
 * Plays the game as a person would, by tapping and holding its controls. play() counts steps and
 * acts once per beat: tutorial hands and offers come first, then lookout_ gathers foes and
 * landmarks, and either brawl() or run() decides what to do. run() lets route_ plan the jumps and
 * fits blows, skills and shields around them, while brawl() fights one foe at a time and steers by
 * the stick. Both touch the screen through thumbs_, and the tap helpers at the end settle which
 * button jumps and which attacks.
 */
#include "bot/Bot.h"

#include <algorithm>
#include <numeric>

#include "battle/enemies/Enemy.h"
#include "battle/hero/Pet.h"
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/modes/AttackModeBegin.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Control.h"

namespace ember {
namespace {

// Counted in beats of Route::stepsPerBeat steps, not in single steps.
constexpr int beatsToReadTheHand = 6;
/// No faster than a thumb can drum.
constexpr int stepsBetweenAttacks = 8;
constexpr double shieldBelowHpShare = 0.4;
/// Skills reach about this far ahead, and as high.
constexpr double skillReach = 4.5;
/// Of the quickest blow: a slower one finds a foe that is closing in only nearer.
constexpr double windUpSeconds = 0.13;
/// A shot is jumped when it is between these many seconds away.
constexpr double soonestDodge = 0.15, latestDodge = 0.35;

using enum Player::StateType;

// The mode alone does not tell, since a hero also runs between arenas; one of them must have
// started and not be over. The mode is tested first, which spares other modes the search through
// the whole scene.
bool isInArena() {
    const auto isUnderWay = [](const Ref<AttackModeBegin>& arena) { return arena->isModeStart && !arena->isModeOver; };
    return Data::self->curGameMode == GameMode::RunAttack && std::ranges::any_of(Object::roots(), [&](Object* root) {
               return std::ranges::any_of(root->getAllInChildren<AttackModeBegin>(), isUnderWay);
           });
}

// Measured from the hero's centre. The foe's own radius is not in it, so strikeInPassing() adds
// it.
double reachOf(const Player& hero) {
    return hero.bodyRadius + hero.runAttacks[0].Distance;
}

/// How far the body lies in front of the hero; negative behind.
double ahead(const Player& hero, const Biont& body) {
    // For a hero at z 10 who looks left, a body at z 7 is (7 - 10) * -1 = 3 ahead.
    return (body.position().z - hero.position().z) * (hero.isLookRight ? 1 : -1);
}

// Takes a landmark's owner, which may be null and then counts as no enemy. Outside fights and coin
// gain a blow is reckoned as 1, so an enemy with 1 life falls and one with 2 does not. A body
// already level with the hero is too late to strike.
bool fallsToOneBlow(const Player& hero, const Ref<Biont>& body) {
    const auto enemy = body ? body->get<Enemy>() : nullptr;
    const double blow = hero.runAttacks[0].attackMultiple * (hero.curWeaponAttack + hero.curAttackAttach);
    const bool isFight = Data::self->curGameMode == GameMode::RunAttack || Data::self->isCoinGain;
    return enemy && enemy->curHp <= (isFight ? blow : 1) && ahead(hero, *body) > hero.bodyRadius;
}

}  // namespace

void Bot::play() {
    if (steps_++ % Route::stepsPerBeat != 0) return;
    thumbs_.lookAgain();
    // Hands and offers are dealt with before the check for stopped time, because the game may be
    // standing still until they are answered.
    if (followTutorial() || declineOffer() || Clock::timeScale() == 0) return;

    const auto hero = Player::self;
    if (!hero || hero->isDead || hero->curIsDisControl) {
        // Lets go of everything and drops the plan, which was made for a place and speed that no
        // longer hold once control returns.
        thumbs_.rest({});
        route_.forget();
        return;
    }
    lookout_.look(*hero);
    if (isInArena()) {
        brawl(*hero);
    } else {
        run(*hero);
    }
}

bool Bot::followTutorial() {
    const Ref<Object> target = UiMgr::self->teachPanel->target();
    // A hint that lets the game run on is no order.
    beatsWatchingHand_ = target && Clock::timeScale() == 0 ? beatsWatchingHand_ + 1 : 0;
    // Past this line the target is set, since a beat without one puts the count back to 0. With
    // time stopped, play() simply waits through the beats before.
    if (beatsWatchingHand_ < beatsToReadTheHand) return false;
    // Starts over even if the tap finds no control, so the next try comes six beats later.
    beatsWatchingHand_ = 0;
    return thumbs_.tap([&](const Control& control) { return control.object().isUnder(*target); });
}

bool Bot::declineOffer() {
    return thumbs_.tap([](const Control& control) { return control.object().name == "Close"; });
}

void Bot::run(Player& hero) {
    thumbs_.rest(Data::self->curGameMode == GameMode::RunAttack ? "right" : "");
    // An enemy that one blow fells is no obstacle to plan a jump around. It stays in the list of
    // foes, so strikeInPassing() can still hit it.
    std::erase_if(lookout_.landmarks, [&](const Landmark& it) { return fallsToOneBlow(hero, it.owner); });

    if (hero.curIsOnRope || hero.curStateType == Skill || hero.curStateType == Bump) {
        // On a rope, in a skill or in a bump the planned jumps do not apply, but shield, skill and
        // blow are still considered below.
        route_.forget();
    } else if (route_.takeBeat(hero, lookout_)) {
        return tapJump();
    }
    // A skill or the end of a blow would spoil a leap.
    const auto isPit = [](const Landmark& landmark) { return landmark.kind == Landmark::Kind::Pit; };
    const bool isFloorWhole = std::ranges::none_of(lookout_.landmarks, isPit);
    if (useShield(hero) || (isFloorWhole && useSkill(hero))) return;
    // With a pit in sight a blow still needs ground or rope under the hero, and leaping at a foe
    // is ruled out.
    if (isFloorWhole || hero.curIsCollideGround || hero.curIsOnRope) strikeInPassing(hero, isFloorWhole);
}

void Bot::strikeInPassing(const Player& hero, bool mayLeap) {
    if (lookout_.foes.empty()) return;
    // A run attack keeps its stride; the other kind halts the hero.
    const bool keepsRunning = Data::self->saveIsLeftHand || thumbs_.reaches("SetRunAttack");
    // A hero whom the blow halts brings no speed of his own, so the foe has to close the gap
    // alone.
    const Vec3 ownVelocity{0, hero.myRigidbody->velocity.y / 2, keepsRunning ? hero.curMoveSpeed : 0};
    for (const auto& [body, velocity] : lookout_.foes) {
        const Vec3 closing = velocity - ownVelocity;
        // Where the foe will be when the blow lands. One that stands 3 ahead of a hero running at
        // 10 is reckoned at 3 - 10 * 0.13 = 1.7.
        const Vec3 offset = body->position() - hero.position() + closing * windUpSeconds;
        const double reach = reachOf(hero) + body->bodyRadius;
        if (offset.z < -1 || offset.z > reach) continue;
        if (offset.length() <= reach) return tapAttack();
        // The foe is near enough along the track but too far off in height. A leap must not upset
        // one that the route already has planned.
        if (mayLeap && offset.y > 0 && hero.curIsCollideGround && !route_.isJumpAhead()) return tapJump();
    }
}

void Bot::brawl(const Player& hero) {
    route_.forget();
    if (lookout_.foes.empty()) return thumbs_.rest({});
    const Biont& foe = *lookout_.foes.front().body;
    const Vec3 offset = foe.position() - hero.position();
    const bool isTooHigh = offset.y > reachOf(hero) - 0.5;
    // With a reach of 2, a foe more than 1.5 above is too high, and close means within 1.8, or
    // within 1 for a high one, which has to be met from almost straight below.
    const bool isClose = std::abs(offset.z) < reachOf(hero) * (isTooHigh ? 0.5 : 0.9);
    const bool isFacing = ahead(hero, foe) > 0;
    // With no thumb on the stick, an attack turns the hero by itself; a run attack does not.
    const bool turnsByItself = !Data::self->saveIsLeftHand && !isTooHigh;
    // Stands still only when close and able to strike that way; otherwise the stick points at the
    // foe, which also turns a hero who has it at his back.
    thumbs_.rest(isClose && (isFacing || turnsByItself) ? "" : offset.z > 0 ? "right" : "left");

    if (useShield(hero) || useSkill(hero)) return;
    if (hero.curIsCollideGround && (isAboutToBeShot(hero) || hero.curIsCollideWall || (isClose && isTooHigh))) {
        tapJump();
    } else if (isClose && isTooHigh && hero.myRigidbody->velocity.y <= 0 && hero.curJumpNum > 0) {
        // The next jump waits until the rise of the last one is spent, so that their heights add
        // up.
        tapJump();
    } else if (isClose && !isTooHigh) {
        tapAttack();
    }
}

// Looks 0.15, 0.25 and 0.35 seconds ahead. A shot that touches the hero already is left out, as a
// jump comes too late for it.
bool Bot::isAboutToBeShot(const Player& hero) const {
    return std::ranges::any_of(lookout_.landmarks, [&](const Landmark& it) {
        const auto hitsIn = [&](double seconds) { return it.touches(hero.position(), seconds); };
        return it.kind == Landmark::Kind::Harm && !hitsIn(0) &&
               (hitsIn(soonestDodge) || hitsIn(std::midpoint(soonestDodge, latestDodge)) || hitsIn(latestDodge));
    });
}

bool Bot::useSkill(const Player& hero) {
    const auto isInReach = [&](const Lookout::Foe& foe) {
        // Foes behind the hero give a negative distance and do not call for a skill.
        const double away = ahead(hero, *foe.body);
        // What keeps its distance is worth a long shot.
        const bool keepsPace = hero.curMoveV3.z > 0 && foe.velocity.z > hero.curMoveSpeed / 2;
        // Normally 4.5 ahead, but 9 for a foe that moves on at more than half the hero's speed
        // while he runs forward.
        return away > 0 && away < skillReach * (keepsPace ? 2 : 1) &&
               foe.body->position().y - hero.position().y < skillReach;
    };
    if (hero.curStateType == Skill || std::ranges::none_of(lookout_.foes, isInReach)) return false;

    const GamePanel& hud = *UiMgr::self->gamePanel;
    if (Pet::self && hud.petSkillInCd <= 0 && thumbs_.tap("setPetSkill")) return true;
    const int owned = Data::skillButtonCount + (Data::self->isSkill4Buyed(hero.id) ? 1 : 0);
    // Goes from the highest slot down, so the bought skill comes first. A slot that is cooling
    // down or cannot be tapped passes the turn to the next.
    for (int slot = owned - 1; slot >= 0; --slot) {
        if (hud.skillIsInCD[slot] <= 0 && thumbs_.tap(concat("SetSkill", slot))) return true;
    }
    return false;
}

bool Bot::useShield(const Player& hero) {
    const bool isInNeed = hero.curHp < shieldBelowHpShare * hero.maxHp && !lookout_.foes.empty();
    // The tap comes last, so no shield is spent while one still works or when none is left.
    return isInNeed && hero.curShieldBuffTime <= 0 && Data::self->saveShieldNum > 0 && thumbs_.tap("setDefense");
}

void Bot::tapJump() {
    // The left-handed layout swaps the two buttons' meaning, so the jump lies under the attack
    // controls.
    Data::self->saveIsLeftHand ? tapRightHandAttack() : tapRightHandJump();
}

void Bot::tapAttack() {
    if (steps_ < nextAttackStep_) return;
    // Attacks are asked for on beats, so the real gap rounds up to a whole beat: with beats of 3
    // steps, 8 becomes 9.
    nextAttackStep_ = steps_ + stepsBetweenAttacks;
    Data::self->saveIsLeftHand ? tapRightHandJump() : tapRightHandAttack();
}

void Bot::tapRightHandJump() {
    thumbs_.tap("SetRunJump");
}

void Bot::tapRightHandAttack() {
    // The run attack is preferred because it keeps the stride; the plain one serves where the
    // first cannot be tapped.
    if (!thumbs_.tap("SetRunAttack")) thumbs_.tap("SetAttack");
}

}  // namespace ember
