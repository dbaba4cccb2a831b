/*
 * Paces a boss phase between two marks along z. Set-up resets the move, the countdown picks a new
 * one whenever its wait is over, and the move step walks and then chooses between skill and
 * attack. Derived phases decide when the countdown runs.
 */
#include "battle/bosses/BossPhase.h"

#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Random.h"

namespace ember {
namespace {

constexpr double shortestMove = 0.5;
constexpr double longestMove = 3;

}  // namespace

void BossPhase::onCreate() {
    // Saved around the base call so that the scene's radius holds, whatever that call sets.
    const float radiusInSceneData = bodyRadius;
    ArmedEnemy::onCreate();
    bodyRadius = radiusInSceneData;
}

void BossPhase::SetInit() {
    ArmedEnemy::SetInit();
    roster_.join(*this, RosterEntry::Kind::Counted);
    curMoveNum = 0;
    myAnimator->setFloat("Forward", 0);
}

float BossPhase::nextSkillCd() const {
    return static_cast<float>(Random::between(skillMinCd, skillMaxCd));
}

void BossPhase::onFrame() {
    if (!Player::self) return;
    refreshBodyCenter();
    stepPhase();
}

void BossPhase::countDown() {
    Combat::countDown(curMoveSelectCD);
    // Tests the timer itself, not the result of the countdown, so a wait that starts at 0 also
    // leads to a pick.
    if (curMoveSelectCD <= 0) selectMove();
    countDownCooldowns();
}

bool BossPhase::canWalk(int direction) const {
    return direction < 0 ? position().z > moveRangeStartTF->position().z : position().z < moveRangeEndTF->position().z;
}

void BossPhase::selectMove() {
    // The upper end is excluded: between the marks the pick is -1, 0 or 1, at the start mark 0 or
    // 1, at the end mark -1 or 0.
    curMoveNum = Random::range(canWalk(-1) ? -1 : 0, canWalk(1) ? 2 : 1);
    curMoveSelectCD = static_cast<float>(Random::between(shortestMove, longestMove));
    myAnimator->setFloat("Forward", curMoveNum);
}

void BossPhase::stepMove() {
    // Checked again in each step, because a move can reach its mark before its time is up.
    if (curMoveNum != 0 && canWalk(curMoveNum)) object().moveBy({0, 0, curMoveNum * TimeMgr::deltaTime() * moveSpeed});
    if (isSkillReady()) {
        SetState(StateType::Skill);
    } else {
        attackIfHeroIsNear();
    }
}

}  // namespace ember
