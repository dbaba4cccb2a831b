/*
 * Gathers the state of a run into one `DeathLog` and hands it to `Logment`. `SetDeathLog` takes
 * the counters straight from `Data`, while the equipment goes through `describeHero`, which packs
 * it into one string. Sources that may be absent, such as the hero, the endless mode and the menu
 * panels, count as 0.
 */
#include "battle/hero/Player.h"
#include "core/modes/AttackEndless.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/base/Strings.h"
#include "engine/scene/Levels.h"
#include "menus/heroes/SelectRolePanel.h"
#include "menus/pets/PetPanel.h"
#include "menus/upgrades/WeaponUpPanel.h"
#include "services/logs/Logment.h"

namespace ember {
namespace {

constexpr int shieldItemId = 3;

/// Hero, pet, weapon and wing as pairs of item and level, then the kind of run.
std::string describeHero(const Data& data) {
    const UiMgr& ui = *UiMgr::self;
    const Data::SavePlayer& hero = data.savePlayers[data.curPlayerI];
    // Pet and wing indexes are -1 for none, so each is tested before it indexes a table.
    const bool hasPet = data.savePetI >= 0;
    const int heroItem = ui.selectRolePanel ? ui.selectRolePanel->PlayerItemId[data.curPlayerI] : 0;
    const int petItem = hasPet && ui.PetPanelTF ? ui.PetPanelTF->petSdk[data.savePetI].ItemId : 0;
    const int weaponItem = ui.WeaponUpPanelTF ? ui.WeaponUpPanelTF->weaponItemId[data.curPlayerI] : 0;
    const int petLevel = hasPet ? data.savePetLevels[data.savePetI] : 0;
    const int wingLevel = hero.normalWingI >= 0 ? data.saveNormalWings[hero.normalWingI].stageLevel : 0;
    // The wing goes in by its index, so no wing reads -1 where no pet reads 0. Hero item 5 at
    // level 12, no pet, weapon item 7 at level 3 and no wing in a main run give
    // `5_12_0_0_7_3_-1_0_1`.
    return concat(heroItem, '_', hero.level, '_', petItem, '_', petLevel, '_', weaponItem, '_', hero.weaponsLevel, '_',
                  hero.normalWingI, '_', wingLevel, '_', data.curChapterMode == ChapterMode::Main ? 1 : -1);
}

}  // namespace

void Data::SetDeathLog() const {
    if (isInVipCoin) return;
    // Guards the lookup below: outside main runs, or for a chapter without an entry, the stars are
    // 0.
    const bool hasStars = curChapterMode == ChapterMode::Main && saveMissions.has(curChapterI);
    DeathLog log;
    log.score = curAttackEndless ? curAttackEndless->curConvertWaveNum : 0;
    log.distance = Player::self ? toInt(Player::self->curTotalMoveDistanceZ) : 0;
    log.capterLevel = curChapterI + 1;
    log.reviveCnt = curPayReviveNum;
    log.itemConsume = concat(shieldItemId, '_', curUseShieldNum);
    log.diamond = saveDiamond;
    log.result = isGameWin ? 1 : 0;
    log.itemHave = concat(shieldItemId, '_', saveShieldNum);
    log.achieveStar = hasStars ? saveMissions[curChapterI] : 0;
    log.coinGet = curCoinGetNum;
    log.capterTime = toInt(Levels::secondsSinceLoad());
    log.hard = curEnemyLevelI();
    log.heroProperty = describeHero(*this);
    Logment::self->setDeathLog(log);
}

}  // namespace ember
