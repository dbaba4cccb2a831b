#include <algorithm>
#include <limits>
#include <optional>

#include "battle/hero/Player.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemTime.h"
#include "menus/endless/AttackEndlessRank.h"

namespace ember {
namespace {

constexpr int mostStars = 3;
constexpr int noLimit = std::numeric_limits<int>::max();
constexpr int daysInALeapYear = 366;

/// The values that a stored number may take. One outside is read as the nearest inside, so that an edited or damaged
/// save can neither index past a table nor hand the player a negative stock or a level beyond its cap.
struct Range {
    int least = 0;
    int most = noLimit;
    /// What a value outside reads as, where the nearest end would be another thing than the one stored.
    std::optional<int> outside;

    int nearest(int value) const {
        if (outside && (value < least || value > most)) return *outside;
        return std::max(least, std::min(value, most));
    }
};
/// A stock or a count, which may be empty.
constexpr Range amount{};
constexpr Range upTo(int most) {
    return {0, most};
}
constexpr Range indexInto(int count) {
    return {0, count - 1};
}
/// An index where -1 stands for none.
constexpr Range indexOrNone(int count) {
    return {-1, count - 1};
}
/// A good by its index, or -1 for none. The nearest end would be a good of another kind.
constexpr Range goodOrNone(int count) {
    return {-1, count - 1, -1};
}

// A flag is stored as 1 or 0, and only 1 reads as set. `auto&&` also takes the elements of a table of flags.
struct Reader {
    void number(std::string_view key, int& value, Range range, int fallback = 0) const {
        value = range.nearest(Prefs::getInt(key, fallback));
    }
    void flag(std::string_view key, auto&& value, bool fallback = false) const {
        value = Prefs::getInt(key, fallback) == 1;
    }
};

struct Writer {
    void number(std::string_view key, int value, Range, int = 0) const { Prefs::setInt(key, value); }
    void flag(std::string_view key, bool value, bool = false) const { Prefs::setInt(key, value); }
};

/// A hero's weapon level counts along the whole line of weapons, and lies within the levels of the weapon held: the
/// first level of weapon i follows the last of the weapons before it.
Range weaponLevels(const Player& hero, int weaponI) {
    int before = 0;
    for (int i = 0; i < weaponI; ++i) before = saturatingAdd(before, hero.weapons[i].maxLevel);
    return {saturatingAdd(before, 1), saturatingAdd(before, hero.weapons[weaponI].maxLevel)};
}

/// The registry holds the heroes' and pets' level caps, and it is created after the game state, whose first load
/// already needs them; its fields are there before anything is created.
Ref<UiMgr> statTables() {
    return UiMgr::self ? UiMgr::self : Object::findComponent<UiMgr>(Search::All);
}

}  // namespace

/// The save format: every key with its field, the values it may take and its default.
template <class Store>
void Data::visitSave(Store store) {
    const Ref<UiMgr> tables = statTables();
    const auto numbers = [&](std::string_view name, Table<int>& values, Range range) {
        for (int i = 0; i < values.count(); ++i) store.number(concat(name, i), values[i], range);
    };
    for (int i = 0; i < heroCount; ++i) {
        const Player& hero = *players[i];
        store.number(concat("Player", i, "Level"), savePlayers[i].level, upTo(tables->PlayerProperty[i].RoleMaxlevel));
        // The level's range depends on the weapon, so the weapon comes first.
        store.number(concat("Player", i, "WeaponI"), savePlayers[i].weaponI, indexInto(hero.weapons.count()));
        store.number(concat("Player", i, "WeaponsLevel"), savePlayers[i].weaponsLevel,
                     weaponLevels(hero, savePlayers[i].weaponI), 1);
        store.number(concat("Player", i, "NormalWingI"), savePlayers[i].normalWingI, goodOrNone(wingCount), -1);
    }
    for (int i = 0; i < wingCount; ++i) {
        // A wing's cap is that of its first stage.
        const Table<NormalWing::Stage>& stages = normalWings[i]._stages;
        store.number(concat("NormalWing", i, "StageI"), saveNormalWings[i].stageI, indexInto(stages.count()));
        store.number(concat("NormalWing", i, "StageLevel"), saveNormalWings[i].stageLevel, upTo(stages[0].maxLevel));
    }
    store.number("Coin", saveCoin, amount);
    store.number("Diamond", saveDiamond, amount);
    for (int i = 0; i < savePetLevels.count(); ++i) {
        store.number(concat("PetLevels", i), savePetLevels[i], upTo(tables->upPetCost[i].maxLevel));
    }
    store.flag("IsVip0", saveIsVip0);
    store.flag("IsVip1", saveIsVip1);
    store.flag("IsVip2", saveIsVip2);
    store.flag("IsVip3", saveIsVip3);
    store.flag("isGiftAlreadyBuy", isGiftAlreadyBuy);
    store.flag("isSaleBagBuyed", isSaleBagBuyed);
    store.flag("isGreenBagBuyed", isGreenBagBuyed);
    store.flag("isHeroBagBuyed", isHeroBagBuyed);
    for (int i = 0; i < heroCount; ++i) store.flag(concat("isPlayer", i, "Skill4Buyed"), isSkill4Buyed(i));
    numbers("Missions", saveMissions, upTo(mostStars));
    numbers("CoinMissions", saveCoinMissions, upTo(mostStars));
    store.number("GameTeachI", saveGameTeachI, {tutorialsNotBegun, tutorialsDone}, tutorialsNotBegun);
    store.number("ShieldNum", saveShieldNum, amount);
    store.flag("IsMusic", saveIsMusic, true);
    store.flag("IsLeftHand", saveIsLeftHand);
    store.number("EquipPetI", saveEquipPetI, goodOrNone(petCount), -1);
    for (int i = 0; i < skillButtonCount; ++i) store.flag(concat("IsSkill", i), saveIsSkills[i]);
    store.number("UpdateVersion", saveUpdateVersion, amount);
    store.number("LastPayDayOfYear", saveLastPayDayOfYear, upTo(daysInALeapYear));  // 0: never
    store.number("DayPayRmbNum", saveDayPayRmbNum, amount);
    store.number("AllPayRmbNum", saveAllPayRmbNum, amount);
    store.number("PassChapterI", savePassChapterI, indexOrNone(mainChapterCount), -1);
    store.number("CoinPassChapterI", saveCoinPassChapterI, indexOrNone(coinChapterCount), -1);
    store.number("PetI", savePetI, goodOrNone(petCount), -1);
    store.number("PetFood", savePetFood, amount);
    numbers("OrderWingDeb", saveOrderWingDebs, amount);
    store.flag("IsShowNewChapter", saveIsShowNewChapter);
    store.number("PayNum", savePayNum, amount);
    store.number("KeptReviveNum", saveKeptReviveNum, amount);
    // A run counts on from the best score's waves, which must fit an int.
    store.number("AttackEndlessConvertWaveNum", saveAttackEndlessConvertWaveNum, upTo(noLimit / CONVERT_WAVE_DIVISOR));
    for (int i = 0; i < saveAIAttackEndlessConvertWaveNums.count(); ++i) {
        store.number(concat("AIAttackEndlessConvertWaveNum", i), saveAIAttackEndlessConvertWaveNums[i], amount,
                     attackEndlessRank->aiDatas[i].initConvetWaveNum);
    }
    store.number("AttackEndlessPlayerI", saveAttackEndlessPlayerI, indexOrNone(heroCount), -1);
    store.flag("IsOnlinePack", saveIsOnlinePack);
    store.flag("saveIsSecondLogin", saveIsSecondLogin);
    store.number("savePureAttackProgress", savePureAttackProgress, amount);
}

/// A chosen pet that is not owned comes only from a damaged save, and would fight at level 0. A worn wing that is not
/// owned is the wing screen's preview, which the screen puts on again when it opens; anywhere else it would be a wing
/// that the player never got.
void Data::forgetGoodsNotHeld() {
    if (savePetI >= 0 && savePetLevels[savePetI] <= 0) savePetI = -1;
    for (SavePlayer& hero : savePlayers) {
        if (hero.normalWingI >= 0 && saveNormalWings[hero.normalWingI].stageLevel <= 0) hero.normalWingI = -1;
    }
}

void Data::SetSaveData() {
    visitSave(Writer());
}

void Data::SetLoadData() {
    saveAIAttackEndlessConvertWaveNums.resize(attackEndlessRank ? attackEndlessRank->aiDatas.size() : 0);
    visitSave(Reader());
    unlockHero(0);
    forgetGoodsNotHeld();
    if (saveLastPayDayOfYear != SystemTime::now().dayOfYear()) saveDayPayRmbNum = 0;
}

}  // namespace ember
