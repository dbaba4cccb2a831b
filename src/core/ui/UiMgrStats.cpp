#include "battle/hero/Pet.h"
#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"

namespace ember {
namespace {

constexpr float shownRateFactor = 1000;

float& slot(UiMgr::BuffValues& values, Buff::Type type) {
    return values[static_cast<std::size_t>(type)];
}

/// A later buff of a type replaces an earlier one.
UiMgr::BuffValues valuesAt(const Table<Buff>& buffs, int level, bool isShowUI) {
    UiMgr::BuffValues values{};
    for (const Buff& buff : buffs) slot(values, buff.type) = buff.at(level);
    if (isShowUI) slot(values, Buff::Type::Critical) *= shownRateFactor;
    return values;
}

void addTo(UiMgr::BuffValues& sum, const UiMgr::BuffValues& values) {
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += values[i];
}

}  // namespace

void UiMgr::setFightingPower() {
    const Data& data = *Data::self;
    const auto [wingHp, wingAttack, wingCritical, wingDefense] = getAllWingProperty(false);
    const auto [petHp, petAttack, petCritical, petDefense] = getAllPetPrperty(false);
    for (int i = 0; i < data.players.count(); ++i) {
        const Data::SavePlayer& saved = data.savePlayers[i];
        const playerProperty& property = PlayerProperty[i];
        const Player& hero = *data.players[i];
        const auto level = static_cast<float>(saved.level);
        const auto [attack, critical, arp] = getWeaponProperty(i, saved.weaponI, saved.weaponsLevel, false);

        savaData& stats = uselessData[i];
        stats.curHp = toInt(hero.maxHpBase + 1.0 * hero.maxHpAddWithLevel * saved.level + toInt(petHp) + toInt(wingHp));
        stats.damage = attack + petAttack + wingAttack;
        stats.critical = critical + petCritical + wingCritical;
        stats.defense = property.maxDefenseBase + property.DefenseAddWithLevel * level + petDefense + wingDefense;
        stats.curSkillHurt = property.maxSkillHurtBase + property.SkillHurtAddWithLevel * level;
        stats.arp = arp;
        const float sum = static_cast<float>(stats.curHp) * 0.5F + stats.damage + stats.defense + stats.arp;
        stats.FightingPower = toInt(sum * property.powerCoeffi);
    }
}

UiMgr::WeaponValues UiMgr::getWeaponProperty(int playerI, int selectWeaponNum, int tempLvl, bool isShowUI) const {
    const Player::WeaponClass& weapon = Data::self->players[playerI]->weapons[selectWeaponNum];
    const weaponProperty& piercing = PlayerProperty[playerI].WeaponProperty[selectWeaponNum];
    const int step = saturatingAdd(tempLvl, -1) % Data::levelsPerWeapon;
    const float critical = weapon.critRateBase + weapon.critRateAddWithLevel * static_cast<float>(step);
    return {static_cast<float>(weapon.attackBase + weapon.attackAddWithLevel * step),
            isShowUI ? critical * shownRateFactor : critical,
            piercing.arpBase + piercing.arpAddWithLevel * static_cast<float>(step)};
}

UiMgr::BuffValues UiMgr::getWingProperty(int normalWingI, int wingStageLevel, bool isShowUI) const {
    if (wingStageLevel < 0) return {};
    return valuesAt(Data::self->normalWings[normalWingI]._stages[0]._buffs, wingStageLevel, isShowUI);
}

UiMgr::BuffValues UiMgr::getAllWingProperty(bool isShowUI) const {
    BuffValues sum{};
    for (int i = 0; i < Data::self->normalWings.count(); ++i) {
        addTo(sum, getWingProperty(i, Data::self->saveNormalWings[i].stageLevel, isShowUI));
    }
    return sum;
}

UiMgr::BuffValues UiMgr::getPetProperty(int petI, int tlevel, bool isShowUI) const {
    if (tlevel < 1) return {};
    return valuesAt(Data::self->pets[petI]->buffs, tlevel, isShowUI);
}

UiMgr::BuffValues UiMgr::getAllPetPrperty(bool isShowUI) const {
    BuffValues sum{};
    for (int i = 0; i < Data::self->pets.count(); ++i) {
        addTo(sum, getPetProperty(i, Data::self->savePetLevels[i], isShowUI));
    }
    return sum;
}

}  // namespace ember
