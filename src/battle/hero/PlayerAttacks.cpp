// The hero's three attack chains, its choice of a target and the damage it deals.
#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/state/Data.h"
#include "core/tools/Tool.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/physics/Rigidbody.h"

namespace ember {
namespace {

bool isMoveButtonHeld() {
    const auto hud = UiMgr::self->gamePanel;
    return hud && hud->isDown;
}

void playOneOf(const Table<AudioClip>& clips) {
    if (!clips.empty()) Data::self->SetPlayEffectAC(Random::pick(clips));
}

}  // namespace

using enum Player::StateType;

void Player::SetControlAttack() {
    if (curIsDisControl || isDeadOrInSkill()) return;

    const Data& data = *Data::self;
    const bool seeksTarget = data.curChapterMode != ChapterMode::AttackEndless && !data.isCoinGain &&
                             !data.curAttackModeEnemyBionts.empty() && !isMoveButtonHeld();
    if (seeksTarget) autoAttackTargetBiont = chooseTarget();
    if (seeksTarget && autoAttackTargetBiont) {
        const Vec3 target = autoAttackTargetBiont->position();
        isAutoAttack = distance(target, position()) > reachOf(normalAttacks.has(curAttackI + 1) ? curAttackI : 0);
        if (isAutoAttack) return;
        SetSelfRotation(target.z > position().z);
    }
    if (!isIn(HoldWall, Hurt)) SetAnimParam(Attack);
}

void Player::SetControlRunAttack() {
    if (curIsDisControl || isDeadOrInSkill() || isIn(Bump)) return;
    if (curIsOnRope && !myRigidbody->useGravity) {
        SetAnimParam(AttackOnRope);
    } else if (!isIn(HoldWall)) {
        SetAnimParam(RunAttack);
    }
}

double Player::reachOf(int attackI) const {
    return bodyRadius + normalAttacks[attackI].Distance;
}

bool Player::canTarget(const Ref<Biont>& body) const {
    if (!body || body->isDead) return false;
    const double offLane = (body->position() - position()).xy().length();
    return offLane <= reachOf(0);
}

Ref<Biont> Player::chooseTarget() const {
    Ref<Biont> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (const auto& body : Data::self->curAttackModeEnemyBionts) {
        if (!canTarget(body)) continue;
        if (const double away = distance(body->position(), position()); away < least) {
            nearest = body;
            least = away;
        }
    }
    return nearest;
}

void Player::stepAutoAttack() {
    if (isMoveButtonHeld() || isIn(Dead)) {
        isAutoAttack = false;
        autoAttackTargetBiont = nullptr;
    }
    if (!isAutoAttack || Data::self->curChapterMode == ChapterMode::AttackEndless) return;

    if (!canTarget(autoAttackTargetBiont)) autoAttackTargetBiont = chooseTarget();
    isAutoAttack = static_cast<bool>(autoAttackTargetBiont);
    if (!isAutoAttack) return;
    SetControlMove(true, autoAttackTargetBiont->position().z > position().z);
    SetControlAttack();
}

void Player::beginAttack(std::string_view parameter, int attackI) {
    curAttackI = attackI;
    isAttackFire = true;
    isNextAttack = false;
    myAnimator->setInteger(parameter, attackI);
    readAnimator();
}

bool Player::takeStrike(std::string_view clip, const AttackClass& attack) {
    if (!isAttackFire || !hasReached(clip, attack.FireWithAima)) return false;
    isAttackFire = false;
    return true;
}

void Player::stepNormalChain() {
    const std::string clip = concat("Attack", curAttackI);
    if (takeStrike(clip, normalAttacks[curAttackI])) {
        myRigidbody->velocity = Vec3::zero;
        SetAttackToEnemy(normalAttacks);
    } else if (isAttackFire) {
        return;
    } else if (isNextAttack && normalAttacks.has(curAttackI + 1)) {
        beginAttack("AttackI", curAttackI + 1);
    } else if (hasEnded(clip)) {
        SetAnimParam(Move);
    }
}

void Player::stepRunChain() {
    const std::string clip = concat("RunAttack", curAttackI);
    if (takeStrike(clip, runAttacks[curAttackI])) SetAttackToEnemy(runAttacks);
    if (!hasEnded(clip)) return;

    myRigidbody->velocity = Vec3::zero;
    ++curAttackI;
    if (isNextAttack && runAttacks.has(curAttackI)) {
        beginAttack("RunAttackI", curAttackI);
    } else {
        SetAnimParam(restingState());
    }
}

void Player::stepRopeAttack() {
    if (takeStrike("AttackOnRope", onRopeAttacks[0])) SetAttackToEnemy(onRopeAttacks);
    if (!hasEnded("AttackOnRope")) return;
    myRigidbody->velocity = Vec3::zero;
    SetAnimParam(OnRope);
}

void Player::SetAttackToEnemy(const Table<AttackClass>& attacks) {
    const AttackClass& attack = attacks[curAttackI];
    myRigidbody->addVelocity(object().forward() * attack.selfForceForward + Vec3::up * attack.selfForceUp);
    Combat::showAfresh(attack.KnifeLightTFs);
    Combat::spawnAll(attack.SelfEffectObjs, position(), object().rotation());

    if (attack.Distance > 0) {
        auto enemies = Combat::bodiesWithin(position(), bodyRadius + attack.Distance, Data::self->enemyLayerMask);
        std::erase_if(enemies, [this](const Ref<Biont>& enemy) { return !isFacing(enemy->position()); });
        for (const auto& enemy : enemies) hitEnemy(*enemy, attack);
        if (enemies.empty()) playOneOf(attackMissACs);
    }
    if (Random::range(0, attacks.count()) == 0) playOneOf(attackSpeakACs);
}

void Player::hitEnemy(Biont& enemy, const AttackClass& attack) {
    const double dz = enemy.position().z - position().z;
    const double knockback = lerp(attack.maxForceZ, attack.minForceZ, std::abs(dz) / attack.Distance);
    const Vec3 force{0, attack.ForceY, dz < 0 ? -knockback : knockback};

    if (Data::self->curGameMode == GameMode::RunAttack || Data::self->isCoinGain) {
        const bool isCrit = curCritRate > Random::value();
        const float amount = attack.attackMultiple * static_cast<float>(curWeaponAttack + curAttackAttach) *
                             (isCrit ? curCritDamageMultiple : 1);
        enemy.SetReceiveAttack(Tool::GetAddRandom(toInt(amount)), force, isCrit);
    } else {
        enemy.SetReceiveAttack(1, force);
    }
    Combat::spawnAll(attackEnemyEffectObjs, enemy.bodyCenterV3);
    Data::self->SetPlayEffectAC(attack.hitAC);
}

}  // namespace ember
