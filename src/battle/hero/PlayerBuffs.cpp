// The hero's combo, its timed buffs and what pickups do for it.
#include "battle/body/Combat.h"
#include "battle/hero/Player.h"
#include "battle/pickups/Coin.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"

namespace ember {
namespace {

// What the fourth skill's buff multiplies, for hero 0, 1 and 2.
constexpr float gainMoveSpeed = 2;
constexpr float gainWeaponAttack = 1.5F;
constexpr double gainAnimatorSpeed = 3;

constexpr double regenerationInterval = 1;

bool isGroundAttackClip(std::string_view clip) {
    return (clip.starts_with("Attack") || clip.starts_with("RunAttack")) && clip.back() >= '0' && clip.back() <= '9';
}

}  // namespace

void Player::SetAddCombo() {
    Data& data = *Data::self;
    data.curMaxComboNum = std::max(data.curMaxComboNum, ++data.curComboNum);
    curComboNumResetCD = comboNumResetCD;
}

void Player::SetAddCoin(int num) {
    Data::self->addCoins(num);
    Data::self->curCoinGetNum += num + curCoinAttach;
    spawnOnBody(CoinEffectObj);
}

void Player::SetAddDiamond(int num) {
    Data::self->addDiamonds(num);
    spawnOnBody(DiamondEffectObj);
}

void Player::SetRecoverHp(float multiple) {
    if (isDead) return;
    Combat::spawn(RecoverHpEffectObj, position(), {}, spawnParentTF);
    curHp = std::min(maxHp, toInt(static_cast<float>(maxHp) * multiple + static_cast<float>(curHp)));
}

void Player::SetShieldBuff() {
    curShieldBuffTime = shieldBuffTime;
    Combat::setShown(shieldBuffEffectTF, true);
}

void Player::SetConvertCoinBuff() {
    curConvertCoinBuffTime = convertCoinBuffTime;
    spawnOnBody(PropEffectObj);
}

void Player::SetMagnetBuff() {
    curMagnetBuffTime = magnetBuffTime;
    Combat::setShown(magnetBuffEffectTF, true);
}

void Player::SetPlayer0GainBuff() {
    curPlayer0GainBuffTime = player0GainBuffTime;
    Combat::setShown(player0GainBuffEffectTF, true);
    if (Data::self->curChapterMode == ChapterMode::AttackEndless) {
        Combat::setShown(player0BottomEffectTF, false);
    } else {
        curMoveSpeed *= gainMoveSpeed;
    }
}

void Player::SetPlayer1GainBuff() {
    curPlayer1GainBuffTime = player1GainBuffTime;
    isIncreaseOver = false;
    Combat::setShown(player0GainBuffEffectTF, true);
}

void Player::SetPlayer2GainBuff() {
    curPlayer2GainBuffTime = player2GainBuffTime;
    Combat::setShown(player0GainBuffEffectTF, true);
}

void Player::stepBuffs() {
    if (Combat::countDown(curComboNumResetCD)) Data::self->curComboNum = 0;

    const auto runsOn = [this](float& secondsLeft, const Ref<Object>& aura) {
        if (Combat::countDown(secondsLeft)) {
            Combat::setShown(aura, false);
            spawnOnBody(propOverEffectObj);
        }
        return secondsLeft > 0;
    };
    if (runsOn(curConvertCoinBuffTime, nullptr)) convertCoins();
    if (runsOn(curMagnetBuffTime, magnetBuffEffectTF)) attractCoins();
    runsOn(curShieldBuffTime, shieldBuffEffectTF);
    stepGainBuff();
    regenerate();
}

void Player::convertCoins() {
    for (const auto& found : Combat::triggersWithin(position(), convertCoinBuffRadius, Coin::tag)) {
        const auto silver = found->get<Coin>();
        if (!silver || silver->_coinEnum != Coin::CoinEnum::SilverCoin) continue;
        Combat::spawn(CoinEffectObj, silver->position());
        const auto gold = Combat::spawn(Data::self->goldCoinObj, silver->position());
        if (silver->IsCanCoinMove || silver->stayForMove) gold->get<Coin>()->SetCoinMove();
        silver->hide();
    }
}

void Player::attractCoins() {
    for (const auto& found : Combat::triggersWithin(position(), magnetBuffRadius, Coin::tag)) {
        if (const auto coin = found->get<Coin>()) coin->SetCoinMove();
    }
}

void Player::stepGainBuff() {
    const int heroI = Data::self->curPlayerI;
    float& secondsLeft = heroI == 0   ? curPlayer0GainBuffTime
                         : heroI == 1 ? curPlayer1GainBuffTime
                                      : curPlayer2GainBuffTime;
    if (secondsLeft <= 0) return;

    if (Combat::countDown(secondsLeft) || Data::self->curGameMode != GameMode::RunAttack) {
        RecoverBackRunState();
    } else if (heroI == 1 && !std::exchange(isIncreaseOver, true)) {
        curWeaponAttack = toInt(static_cast<float>(curWeaponAttack) * gainWeaponAttack);
    } else if (heroI == 2 && isGroundAttackClip(curAnimatorStateInfo.name)) {
        myAnimator->speed = gainAnimatorSpeed;
    }
}

void Player::RecoverBackRunState() {
    Combat::setShown(player0GainBuffEffectTF, false);
    switch (Data::self->curPlayerI) {
        case 0: curMoveSpeed = moveSpeed; break;
        case 1: curWeaponAttack = weaponAttack(); break;
        default: myAnimator->speed = 1; break;
    }
}

void Player::regenerate() {
    if (isDead || curRecoverHpNum <= 0 || TimeMgr::time() < curRecoverHpCdTime) return;
    curHp = std::min(maxHp, curHp + curRecoverHpNum);
    curRecoverHpCdTime = TimeMgr::time() + regenerationInterval;
}

void Player::spawnOnBody(const Template& effect) {
    Combat::spawn(effect, bodyCenterV3, {}, spawnParentTF);
}

}  // namespace ember
