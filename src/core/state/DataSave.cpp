#include <algorithm>
#include <limits>

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "engine/base/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemTime.h"
#include "menus/endless/AttackEndlessRank.h"

namespace ember {
namespace {

constexpr int mostStars = 3;
constexpr int noLimit = std::numeric_limits<int>::max();

// A flag is stored as 1 or 0, and only 1 reads as set. `auto&&` also takes the elements of a table of flags.
struct Reader {
    void number(std::string_view key, int& value, int fallback = 0) const { value = Prefs::getInt(key, fallback); }
    void flag(std::string_view key, auto&& value, bool fallback = false) const {
        value = Prefs::getInt(key, fallback) == 1;
    }
};

struct Writer {
    void number(std::string_view key, int value, int = 0) const { Prefs::setInt(key, value); }
    void flag(std::string_view key, bool value, bool = false) const { Prefs::setInt(key, value); }
};

void keepWithin(int& value, int least, int most) {
    value = std::max(least, std::min(value, most));
}

}  // namespace

/// The save format: every key with its field and its default.
template <class Store>
void Data::visitSave(Store store) {
    const auto numbers = [&](std::string_view name, Table<int>& values) {
        for (int i = 0; i < values.count(); ++i) store.number(concat(name, i), values[i]);
    };
    for (int i = 0; i < heroCount; ++i) {
        store.number(concat("Player", i, "Level"), savePlayers[i].level);
        store.number(concat("Player", i, "WeaponsLevel"), savePlayers[i].weaponsLevel, 1);
        store.number(concat("Player", i, "WeaponI"), savePlayers[i].weaponI);
        store.number(concat("Player", i, "NormalWingI"), savePlayers[i].normalWingI, -1);
    }
    for (int i = 0; i < wingCount; ++i) {
        store.number(concat("NormalWing", i, "StageI"), saveNormalWings[i].stageI);
        store.number(concat("NormalWing", i, "StageLevel"), saveNormalWings[i].stageLevel);
    }
    store.number("Coin", saveCoin);
    store.number("Diamond", saveDiamond);
    numbers("PetLevels", savePetLevels);
    store.flag("IsVip0", saveIsVip0);
    store.flag("IsVip1", saveIsVip1);
    store.flag("IsVip2", saveIsVip2);
    store.flag("IsVip3", saveIsVip3);
    store.flag("isGiftAlreadyBuy", isGiftAlreadyBuy);
    store.flag("isSaleBagBuyed", isSaleBagBuyed);
    store.flag("isGreenBagBuyed", isGreenBagBuyed);
    store.flag("isHeroBagBuyed", isHeroBagBuyed);
    for (int i = 0; i < heroCount; ++i) store.flag(concat("isPlayer", i, "Skill4Buyed"), isSkill4Buyed(i));
    numbers("Missions", saveMissions);
    numbers("CoinMissions", saveCoinMissions);
    store.number("GameTeachI", saveGameTeachI, -1);
    store.number("ShieldNum", saveShieldNum);
    store.flag("IsMusic", saveIsMusic, true);
    store.flag("IsLeftHand", saveIsLeftHand);
    store.number("EquipPetI", saveEquipPetI, -1);
    for (int i = 0; i < skillButtonCount; ++i) store.flag(concat("IsSkill", i), saveIsSkills[i]);
    store.number("UpdateVersion", saveUpdateVersion);
    store.number("LastPayDayOfYear", saveLastPayDayOfYear);
    store.number("DayPayRmbNum", saveDayPayRmbNum);
    store.number("AllPayRmbNum", saveAllPayRmbNum);
    store.number("PassChapterI", savePassChapterI, -1);
    store.number("CoinPassChapterI", saveCoinPassChapterI, -1);
    store.number("PetI", savePetI, -1);
    store.number("PetFood", savePetFood);
    numbers("OrderWingDeb", saveOrderWingDebs);
    store.flag("IsShowNewChapter", saveIsShowNewChapter);
    store.number("PayNum", savePayNum);
    store.number("AttackEndlessConvertWaveNum", saveAttackEndlessConvertWaveNum);
    for (int i = 0; i < saveAIAttackEndlessConvertWaveNums.count(); ++i) {
        store.number(concat("AIAttackEndlessConvertWaveNum", i), saveAIAttackEndlessConvertWaveNums[i],
                     attackEndlessRank->aiDatas[i].initConvetWaveNum);
    }
    store.number("AttackEndlessPlayerI", saveAttackEndlessPlayerI, -1);
    store.flag("IsOnlinePack", saveIsOnlinePack);
    store.flag("saveIsSecondLogin", saveIsSecondLogin);
    store.number("savePureAttackProgress", savePureAttackProgress);
}

void Data::SetSaveData() {
    visitSave(Writer());
}

void Data::SetLoadData() {
    saveAIAttackEndlessConvertWaveNums.resize(attackEndlessRank ? attackEndlessRank->aiDatas.size() : 0);
    visitSave(Reader());
    clampSave();
    unlockHero(0);
    if (saveLastPayDayOfYear != SystemTime::now().dayOfYear()) saveDayPayRmbNum = 0;
}

void Data::clampSave() {
    for (int i = 0; i < heroCount; ++i) {
        keepWithin(savePlayers[i].level, 0, noLimit);
        keepWithin(savePlayers[i].normalWingI, -1, wingCount - 1);
        if (players.has(i)) keepWithin(savePlayers[i].weaponI, 0, players[i]->weapons.count() - 1);
    }
    for (int i = 0; i < wingCount; ++i) {
        keepWithin(saveNormalWings[i].stageI, 0, normalWings[i]._stages.count() - 1);
        keepWithin(saveNormalWings[i].stageLevel, 0, noLimit);
    }
    for (int& level : savePetLevels) keepWithin(level, 0, noLimit);
    for (int& stars : saveMissions) keepWithin(stars, 0, mostStars);
    for (int& stars : saveCoinMissions) keepWithin(stars, 0, mostStars);
    for (int& score : saveAIAttackEndlessConvertWaveNums) keepWithin(score, 0, noLimit);
    keepWithin(savePetI, -1, petCount - 1);
    keepWithin(saveEquipPetI, -1, petCount - 1);
    keepWithin(savePassChapterI, -1, mainChapterCount - 1);
    keepWithin(saveCoinPassChapterI, -1, coinChapterCount - 1);
    keepWithin(saveAttackEndlessPlayerI, -1, heroCount - 1);
    keepWithin(savePureAttackProgress, 0, noLimit);
    // A run counts on from the best score's waves, which must fit an int.
    keepWithin(saveAttackEndlessConvertWaveNum, 0, noLimit / CONVERT_WAVE_DIVISOR);
}

}  // namespace ember
