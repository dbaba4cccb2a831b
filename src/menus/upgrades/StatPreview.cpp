/*
 * Estimates the current hero's stats and writes them as pairs of present and next values. Wings
 * and pets are reduced to an Item, a buff table with a level, so both go through the same
 * arithmetic. ItemRows::show() adds the hero's or weapon's own share, the item beside it and the
 * raised item. Everything is read from Data and UiMgr at the time of the call.
 */
#include "menus/upgrades/StatPreview.h"

#include <charconv>
#include <cmath>

#include "battle/hero/Pet.h"
#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "menus/upgrades/WeaponLine.h"

namespace ember::StatPreview {

namespace {

// The critical rate is a fraction, which truncation would turn into 0.
float asCounted(Buff::Type type, float value) {
    return type == Buff::Type::Critical ? value : std::trunc(value);
}

const Player& heroTemplate() {
    return *Data::self->players[Data::self->curPlayerI];
}

UiMgr::WeaponValues weaponValues() {
    const WeaponLine line = WeaponLine::current();
    return UiMgr::self->getWeaponProperty(line.playerI, line.weaponI, line.level, false);
}

}  // namespace

float Item::bonus(Buff::Type type) const {
    return buffs ? asCounted(type, Data::GetBuffTotalNum(*buffs, type, level)) : 0;
}

// An empty Item has level and maxLevel 0, so the comparison also keeps its null buffs from being
// dereferenced.
float Item::step(Buff::Type type) const {
    return level < maxLevel ? asCounted(type, Data::GetBuffNumAddWithLevel(*buffs, type)) : 0;
}

Item wing(int wingI) {
    const Data::SaveNormalWing& saved = Data::self->saveNormalWings[wingI];
    const auto& stages = Data::self->normalWings[wingI]._stages;
    return {&stages[saved.stageI]._buffs, saved.stageLevel, stages.front().maxLevel};
}

Item pet(int petI) {
    return {&Data::self->pets[petI]->buffs, Data::self->savePetLevels[petI], UiMgr::self->upPetCost[petI].maxLevel};
}

Item wornWing() {
    const int wingI = Data::self->curSavePlayer().normalWingI;
    // The index is tested first because wing() uses it to subscript the saved wings.
    return wingI >= 0 && wing(wingI).level > 0 ? wing(wingI) : Item{};
}

Item chosenPet() {
    return Data::self->savePetI >= 0 ? pet(Data::self->savePetI) : Item{};
}

float equipmentBonus(Buff::Type type) {
    return chosenPet().bonus(type) + wornWing().bonus(type);
}

void Row::showWhole(float current, float after) const {
    now->text = concat(toInt(current));
    next->text = concat(toInt(after));
}

void Row::showRate(float current, float after) const {
    constexpr float thousandths = 1000;
    showWhole(current * thousandths, after * thousandths);
}

void ItemRows::show(const Item& raised, const Item& beside) const {
    const auto fill = [&](const Row& row, Buff::Type type, float ownShare) {
        const float without = ownShare + beside.bonus(type);
        const bool isOwned = raised.level > 0;
        const float now = isOwned ? without + raised.bonus(type) : without;
        // An item not yet owned is previewed at level 1. With 500 of the hero's own, 40 from
        // beside and 20 at level 1, the row reads 540 and 560. If owned with a bonus of 30 and a
        // step of 10, it reads 570 and 580.
        const float next = now + (isOwned ? raised.step(type) : Item{raised.buffs, 1}.bonus(type));
        type == Buff::Type::Critical ? row.showRate(now, next) : row.showWhole(now, next);
    };
    fill(hp, Buff::Type::MaxHp, heroHp());
    fill(damage, Buff::Type::Attack, weaponDamage());
    fill(critical, Buff::Type::Critical, weaponCritical());
    fill(defense, Buff::Type::Defense, heroDefense());
}

std::string fractionText(float value) {
    constexpr int significantDigits = 7;
    char text[32];
    // std::to_chars writes no terminator, so the string is built from the range up to the returned
    // end. 0.15F comes out as 0.15.
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, significantDigits).ptr};
}

float heroHp() {
    const Player& hero = heroTemplate();
    return static_cast<float>(hero.maxHpBase + hero.maxHpAddWithLevel * Data::self->curSavePlayer().level);
}

float heroDefense() {
    const UiMgr::playerProperty& hero = UiMgr::self->PlayerProperty[Data::self->curPlayerI];
    const auto level = static_cast<float>(Data::self->curSavePlayer().level);
    // Truncates the sum, not each level's growth: 10 + 2.5 * 3 gives 17.
    return std::trunc(hero.maxDefenseBase + hero.DefenseAddWithLevel * level);
}

float weaponDamage() {
    return weaponValues()[0];
}

float weaponCritical() {
    return weaponValues()[1];
}

}  // namespace ember::StatPreview
