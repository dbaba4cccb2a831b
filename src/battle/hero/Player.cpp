// The hero's set-up from the save, its frame step and its looks.
#include "battle/hero/Player.h"

#include "battle/body/Combat.h"
#include "battle/hero/Pet.h"
#include "battle/skills/SkillParent.h"
#include "core/behaviours/ChangeMaterialOffest.h"
#include "core/behaviours/ParticleIgnoreTimeScale.h"
#include "core/state/Data.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Registry.h"

namespace ember {
namespace {

constexpr float plainCritDamageMultiple = 1.5F;

}  // namespace

REGISTER_COMPONENT(Player)

void Player::onCreate() {
    self = this;
    Biont::onCreate();
}

void Player::onEnable() {
    SetInit();
    curMoveSpeed = moveSpeed;
    if (curNormalWingI >= 0) {
        SetInstantiateWing(Data::self->normalWings[curNormalWingI]._stages[curNormalWingStageI].wingWithPlayers[id]);
    }
    refreshLooks();
}

void Player::SetInit() {
    lastPositonV3 = position();
    if (!isIn(StateType::Skill)) SetAnimParam(StateType::Move);

    const Data& data = *Data::self;
    const auto& saved = data.savePlayers[id];
    curWeaponsLevel = saved.weaponsLevel;
    for (int i = 0; i < saved.weaponI; ++i) curWeaponsLevel -= weapons[i].maxLevel;
    curNormalWingI = saved.normalWingI;
    if (curNormalWingI >= 0) {
        curNormalWingStageI = data.saveNormalWings[curNormalWingI].stageI;
        curNormalWingStageLevel = data.saveNormalWings[curNormalWingI].stageLevel;
    }
    curPetI = data.savePetI;

    SetWeapon(saved.weaponI);
    SetInitAttribute();
    curHp = maxHp;
}

void Player::SetWeapon(int weaponI) {
    const bool wasShown = curIsShowWeapen;
    SetShowCurWeapon(false);
    curWeaponI = weaponI;
    SetShowCurWeapon(wasShown);

    const WeaponClass& weapon = weapons[curWeaponI];
    curWeaponAttack = weaponAttack();
    curCritRate = weapon.critRateBase + weapon.critRateAddWithLevel * static_cast<float>(curWeaponsLevel);
}

int Player::weaponAttack() const {
    return weapons[curWeaponI].attackBase + weapons[curWeaponI].attackAddWithLevel * curWeaponsLevel;
}

void Player::SetInitAttribute() {
    const Data& data = *Data::self;
    maxHp = maxHpBase + data.savePlayers[id].level * maxHpAddWithLevel;
    curAttackAttach = 0;
    curHurtMultiple = 1;
    curCritDamageMultiple = plainCritDamageMultiple;
    curRecoverHpNum = 0;
    curCoinAttach = 0;

    const auto addBuffs = [this](const Table<Buff>& buffs, int level) {
        curAttackAttach += toInt(Data::GetBuffTotalNum(buffs, Buff::Type::Attack, level));
        maxHp += toInt(Data::GetBuffTotalNum(buffs, Buff::Type::MaxHp, level));
    };
    if (curPetI >= 0) {
        addBuffs(data.pets[curPetI]->buffs, data.savePetLevels[curPetI]);
        applyPassiveSkill();
    }
    if (curNormalWingI >= 0) {
        addBuffs(data.normalWings[curNormalWingI]._stages[curNormalWingStageI]._buffs, curNormalWingStageLevel);
    }
}

void Player::applyPassiveSkill() {
    using Type = Pet::PassiveSkill::Type;
    const Pet::PassiveSkill& passive = Data::self->pets[curPetI]->passiveSkill;
    const float value = passive.valueAt(Data::self->savePetLevels[curPetI]);
    switch (passive.type) {
        case Type::HurtMultiple: curHurtMultiple *= value; break;
        case Type::RecoverHp: curRecoverHpNum += toInt(value); break;
        case Type::CoinAttach: curCoinAttach += toInt(value); break;
        case Type::CritDamageMultiple: curCritDamageMultiple = value; break;
        case Type::Revive: break;  // counted when the run starts
    }
}

void Player::SetInstantiateWing(const Template& model) {
    if (curWingTF) curWingTF->destroy();
    curWingTF = model->copy(wingsParentTF);
    // The menus show the same models while the game is paused; in battle they keep the game's time.
    for (const auto& animator : curWingTF->getAllInChildren<Animator>()) animator->isUnscaled = false;
    for (const auto& scroller : curWingTF->getAllInChildren<ChangeMaterialOffest>())
        scroller->isIgnoreTimeScale = false;
    for (const auto& particles : curWingTF->getAllInChildren<ParticleIgnoreTimeScale>()) particles->remove();
}

void Player::onFrame() {
    refreshBodyCenter();
    headV3 = bodyCenterV3 + capsuleColliderCenterV3;
    senseWall();
    followContacts();
    if (Platform::isEditor()) readKeyboard();
    SetShadow();
    stepBuffs();
    refreshLooks();
    stepState();

    const bool isEndless = Data::self->curChapterMode == ChapterMode::AttackEndless;
    if (isEndless && Data::self->curGameMode == GameMode::RunAttack) SetControlMove(true, true);
    stepAutoAttack();
    if (isEndless) Combat::setShown(player0GainBuffEffectTF, false);
}

void Player::onAfterFrame() {
    curMoveV3 = position() - lastPositonV3;
    curTotalMoveDistanceZ += std::max(curMoveV3.z, 0.0);
    lastPositonV3 = position();
}

void Player::refreshLooks() {
    if (const bool isWanted = wantsWeaponShown(); isWanted != curIsShowWeapen) SetShowCurWeapon(isWanted);
    Combat::setShown(runTrailTF, Data::self->curGameMode == GameMode::Run);
}

bool Player::wantsWeaponShown() const {
    using enum StateType;
    const Data& data = *Data::self;
    const bool isFighting = data.curGameMode == GameMode::RunAttack || data.isGameWin || data.isCoinGain ||
                            data.curChapterMode == ChapterMode::AttackEndless || isIn(RunAttack, AttackOnRope);
    return isFighting || (isUsuallyShowWeapon && !isIn(HoldWall, OnRope, RollLoop));
}

void Player::SetShowCurWeapon(bool isShow) {
    curIsShowWeapen = isShow;
    for (const auto& model : weapons[curWeaponI].TFs) model->setActive(isShow);
}

}  // namespace ember
