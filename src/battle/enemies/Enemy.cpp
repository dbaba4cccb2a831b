/*
 * Carries an enemy from being enabled to being recycled. loseHp and die are the steps a hit goes
 * through, and die arms isWaitDead, so a kind that calls die must also call stepDeath in each
 * frame to reach its drops and removal. Shown enemies stand in one list per game, from which
 * fightingBosses picks.
 */
#include "battle/enemies/Enemy.h"

#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/pickups/Loot.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace ember {
namespace {

constexpr double sweepRadius = 50;
constexpr int mostExtraCoins = 3;
constexpr int mostExtraDiamonds = 2;
constexpr int goldCoinsInTen = 2;

struct ShownEnemies : Table<Ref<Enemy>> {};

}  // namespace

Table<Ref<Enemy>> Enemy::fightingBosses() {
    Table<Ref<Enemy>> bosses;
    for (const Ref<Enemy>& enemy : perGame<ShownEnemies>()) {
        if (enemy && enemy->isBossBody() && !enemy->isDead) bosses.push_back(enemy);
    }
    return bosses;
}

void Enemy::onEnable() {
    perGame<ShownEnemies>().push_back(this);
    isDead = false;
    isWaitDead = false;
    // The order matters: level() looks up the row by curLevelI, and SetInit may already rely on
    // the level and the hit points.
    curLevelI = Data::self->curEnemyLevelI();
    curHp = level().maxHp;
    hurtSkinEffectTF.stop();
    SetInit();
    Combat::setShown(bossSkinEffectTF, isBoss);
    refreshBodyCenter();
}

void Enemy::onDisable() {
    std::erase(perGame<ShownEnemies>(), this);
    roster_.leave();
    isBoss = false;
}

void Enemy::SetState(StateType state) {
    curStateType = state;
    playState(static_cast<int>(state));
}

void Enemy::SetUiBossHP() const {
    UiMgr::self->gamePanel->setShowBossHp(static_cast<float>(curHp) / static_cast<float>(level().maxHp));
}

void Enemy::loseHp(int amount) {
    // The result is not held at zero, so callers test for zero or less.
    curHp = saturatingAdd(curHp, -amount);
    if (isBoss) SetUiBossHP();
    if (Player::self) Player::self->SetAddCombo();
    Combat::spawnAll(hurtEffectObjs, bodyCenterV3);
}

void Enemy::die() {
    isDead = true;
    isWaitDead = true;
    // Done before the death clip, so a dying enemy no longer counts while its body is still shown.
    roster_.leave();
    SetState(StateType::Dead);
}

void Enemy::winBattle(const Vec3& center, Sweep sweep) {
    UiMgr::self->gamePanel->SetShowKillBoss();
    Data::self->isGameWin = true;
    for (const auto& body : Combat::bodiesWithin(center, sweepRadius, Data::self->enemyLayerMask)) {
        const bool isSwept = sweep == Sweep::AllEnemies || body->object().tag == sweptTag;
        if (isSwept && body->get<Enemy>()) body->SetReceiveAttack(killAttack, Vec3::zero);
    }
}

void Enemy::stepDeath() {
    // The flag makes the drops and the effect start once, though the clip stays ended in later
    // frames.
    if (!isWaitDead || !hasEnded("Dead")) return;
    isWaitDead = false;
    drop();
    run(StartSpawnEffect(deadEffect, [this] { depart(); }));
}

void Enemy::drop() {
    SetSpawnRandomCoin(level().coinNum);
}

void Enemy::depart() {
    // Has to precede the recycling, since onDisable clears isBoss.
    if (isBoss && Player::self) Player::self->SetWinState();
    Pool::SetRecycleOrDestroy(object());
}

void Enemy::hurtOnContact(const Collider& other) const {
    // Contacts reach even a component that is switched off.
    if (isDead || !isLive()) return;
    if (const auto hero = Combat::heroOf(other)) hero->SetReceiveAttack(level().attack, Vec3::zero);
}

void Enemy::SetSpawnRandomCoin(int coinNum) {
    const Data& data = *Data::self;
    // With coinNum 5, five to eight coins burst out, each gold on a roll of 0 or 1 out of 0 to 9.
    for (int left = coinNum + Random::range(0, mostExtraCoins + 1); left > 0; --left) {
        burstOut(Random::range(0, 10) < goldCoinsInTen ? data.goldCoinObj : data.silverCoinObj);
    }
}

void Enemy::SetSpawnRandomDiamond(int diamondNum) {
    // With diamondNum 4 this gives 4 to 6, but exactly 4 in InfiniteFight.
    if (Data::self->curChapterMode != ChapterMode::InfiniteFight) diamondNum += Random::range(0, mostExtraDiamonds + 1);
    Console::log(concat("掉落的钻石数量", diamondNum));
    for (int i = 0; i < diamondNum; ++i) burstOut(Data::self->diamondObj);
}

void Enemy::burstOut(const Template& loot) {
    Combat::spawn(loot, position() + Vec3::up, object().rotation())->get<Loot>()->CoinExplode();
}

// Takes its parameters by value, because the coroutine still needs them after it has been
// suspended. With Num 3 and Cd 0.5, copies come at 0, 0.5 and 1 second, and endAction follows the
// last without a further wait; with Num 0 it is all that happens.
Sequence Enemy::StartSpawnEffect(Effect effect, Action endAction) {
    for (int i = 0; i < effect.Num; ++i) {
        if (i > 0) co_await seconds(effect.Cd);
        const Vec3 point = effect.spawnPointTF ? effect.spawnPointTF->position() : position();
        Combat::spawn(effect.Obj, point + Combat::scatter({0, effect.spawnRange, effect.spawnRange}));
        Data::self->SetPlayEffectAC(effect.AC);
    }
    if (endAction) endAction();
}

}  // namespace ember
