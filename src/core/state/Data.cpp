/*
 * Holds the shared game state: it finds layers and pools on creation, loads the save into memory,
 * and offers the operations that change stocks, unlocks and run counters. Spending and gaining go
 * through the small helpers `spend`, `gain` and `unlock`, which work on the in-memory fields. The
 * chapters passed determine the tutorial step and open skill buttons.
 */
#include "core/state/Data.h"

#include <algorithm>

#include "battle/hero/Pet.h"
#include "core/pool/Pool.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Console.h"
#include "engine/platform/Prefs.h"

namespace ember {
namespace {

// The result points into `buffs`, so it is valid only as long as that table is unchanged.
const Buff* firstOfType(const Table<Buff>& buffs, Buff::Type type) {
    const auto found = std::ranges::find(buffs, type, &Buff::type);
    return found == buffs.end() ? nullptr : &*found;
}

bool spend(int& stock, int amount) {
    if (stock < amount) return false;
    stock -= amount;
    return true;
}

void gain(int& stock, int amount) {
    // Adding to a nearly full stock stops at the limit instead of wrapping round, and a stock of 5
    // with an amount of -8 ends at 0.
    stock = std::max(saturatingAdd(stock, amount), 0);
}

bool unlock(int& level) {
    if (level > 0) return false;
    level = 1;
    return true;
}

}  // namespace

void Data::onCreate() {
    self = this;
    objectPool = Object::find("ObjectPool")->get<Pool>();

    playerLayer = Layers::named("Player");
    enemyLayer = Layers::named("Enemy");
    sceneLayer = Layers::named("Scene");
    playerLayerMask = LayerMask::of(playerLayer);
    enemyLayerMask = LayerMask::of(enemyLayer);
    sceneLayerMask = LayerMask::of(sceneLayer);
    playerBullentLayerMask = sceneLayerMask | enemyLayerMask;
    triggerLayerMask = LayerMask::of(Layers::named("Trigger"));

    // The order matters: clearing comes before the load, so that nothing old is read; the
    // all-chapters switch comes after it, so that the load does not overwrite it; and the derived
    // values come last.
    if (build.isClearData) {
        Prefs::clear();
        Console::log("存档已删除");
    }
    SetLoadData();
    if (build.isAllChapterPass) savePassChapterI = mainChapterCount - 1;
    SetCorrectDataWithChapterPass();
}

void Data::SetCorrectDataWithChapterPass() {
    for (int skillI = 0; skillI < skillButtonCount; ++skillI) {
        // Button 0 opens once chapter index 1 is passed, and button 2 once index 3 is. This only
        // opens buttons: one already open in the save stays open.
        if (savePassChapterI > skillI) saveIsSkills[skillI] = true;
    }
    saveGameTeachI = savePassChapterI < 0 ? tutorialsNotBegun : tutorialsDone;
}

int Data::GetMaxUnlockChapterI() const {
    // With nothing passed, -1 gives chapter 0; with the last one passed, 29 stays 29 instead of
    // pointing past the end.
    return std::min(savePassChapterI + 1, mainChapterCount - 1);
}

void Data::SetInitData() {
    isGameWin = isGameOver = isCoinGain = isPlayer2Skill4Release = false;
    curAttackModeEnemyBionts.clear();
    curAttackModeEnemyNum = curPayReviveNum = curUseShieldNum = curCoinGetNum = curComboNum = curMaxComboNum = 0;
    curVipReviveNum = freeReviveNum();
}

int Data::freeReviveNum() const {
    // Holding both VIP levels still gives one revive, not two.
    const int fromVip = saveIsVip2 || saveIsVip3 ? 1 : 0;
    if (savePetI < 0) return fromVip;
    const Pet::PassiveSkill& passive = pets[savePetI]->passiveSkill;
    if (passive.type != Pet::PassiveSkill::Type::Revive) return fromVip;
    // `savePetI` indexes both the pet templates and the saved levels, so the two tables must keep
    // the same order.
    return saturatingAdd(fromVip, toInt(passive.valueAt(savePetLevels[savePetI])));
}

void Data::CurEnemyLevelI(int value) {
    // Only the upper end is limited here; callers must not pass a negative level.
    curEnemyLevelI_ = std::min(value, maxEnemyLevelI);
}

bool Data::SetUseCoin(int num) {
    return spend(saveCoin, num);
}

bool Data::SetUseDiamond(int num) {
    return spend(saveDiamond, num);
}

int Data::SetUsePetFood(int CoinNum, int PetFoodNum) {
    return spendWithCoins(CoinNum, savePetFood, PetFoodNum);
}

int Data::SetUseWingDeb(int CoinNum, int FeatherNum, int type) {
    return spendWithCoins(CoinNum, saveOrderWingDebs[type], FeatherNum);
}

int Data::spendWithCoins(int coins, int& material, int amount) {
    // Coins are checked first but taken last, so a shortage of either leaves both as they were.
    // With 100 coins and 3 food against a price of 80 and 5, the answer is `materialShort` and the
    // 100 coins remain.
    if (saveCoin < coins) return coinsShort;
    if (!spend(material, amount)) return materialShort;
    saveCoin -= coins;
    return paid;
}

void Data::addCoins(int num) {
    gain(saveCoin, num);
}

void Data::addDiamonds(int num) {
    gain(saveDiamond, num);
}

void Data::addShields(int num) {
    gain(saveShieldNum, num);
}

void Data::addPetFood(int num) {
    gain(savePetFood, num);
}

void Data::addFeathers(int num) {
    gain(saveOrderWingDebs[0], num);
}

bool Data::unlockHero(int playerI) {
    return unlock(savePlayers[playerI].level);
}

bool Data::unlockWing(int wingI) {
    return unlock(saveNormalWings[wingI].stageLevel);
}

bool Data::unlockPet(int petI) {
    return unlock(savePetLevels[petI]);
}

bool& Data::isSkill4Buyed(int playerI) {
    // The table is a temporary, but the pointers in it lead to members of this object, so the
    // returned reference outlives it. Their order is the hero index, and `playerI` must be 0 to 2.
    return *Table<bool*>{&isPlayer0Skill4Buyed, &isPlayer1Skill4Buyed, &isPlayer2Skill4Buyed}[playerI];
}

float Data::GetBuffTotalNum(const Table<Buff>& buffs, Buff::Type type, int level) {
    const Buff* buff = firstOfType(buffs, type);
    return buff ? buff->at(level) : 0;
}

float Data::GetBuffNumAddWithLevel(const Table<Buff>& buffs, Buff::Type type) {
    const Buff* buff = firstOfType(buffs, type);
    return buff ? buff->numAddWithLevel : 0;
}

void Data::SetPlayEffectAC(AudioClip clip, float volume) const {
    effectAS->playOneShot(clip, volume);
}

void Data::SetPlaySpeakAC(AudioClip clip) const {
    speakAS->stop();
    speakAS->clip = clip;
    speakAS->play();
}

void Data::SetPlayBgAC(AudioClip clip) const {
    bgAS->stop();
    bgAS->clip = clip;
    bgAS->play();
}

void Data::SetPlayBgAC(bool isPlay) const {
    isPlay ? bgAS->play() : bgAS->stop();
}

void Data::SetBgAudioVolume(float volume) const {
    bgAS->setVolume(volume);
}

void Data::SetSpeakAudioVolume(float volume) const {
    speakAS->setVolume(volume);
}

void Data::SetEffectAudioVolume(float volume) const {
    effectAS->setVolume(volume);
}

}  // namespace ember
