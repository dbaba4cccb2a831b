#include "store/purchase/BattleRefresh.h"

#include <algorithm>

#include "battle/hero/Pet.h"
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/camera/CameraMgr.h"
#include "core/modes/AttackEndless.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "menus/pets/PetLevel.h"

namespace ember::BattleRefresh {
namespace {

/// A payment may be answered long after the run in which it was asked for.
bool isInRun() {
    return Player::self && !Data::self->isGameOver;
}

}  // namespace

void bringPet(int petI) {
    Data& data = *Data::self;
    data.savePetI = data.curPetI = petI;
    if (!isInRun()) return;
    // The trial pet gives way, or two would follow the hero.
    if (Pet::self) Pet::self->object().destroy();
    copyOf(data.pets[petI]);
}

void raiseBoughtPet(int petI) {
    int& level = Data::self->savePetLevels[petI];
    level = std::max(level, std::min(level + 1, PetLevel::of(petI).maxLevel));
    bringPet(petI);
}

void swapEndlessHero(int playerI) {
    Data& data = *Data::self;
    if (data.curChapterMode != ChapterMode::AttackEndless || !isInRun()) return;
    // A fallen hero keeps its place: the death screen stands over it, and a revive or the way out is for it.
    if (Player::self->curStateType == Player::StateType::Dead) return;

    const Vec3 position = Player::self->position();
    Player::self->object().destroy();
    data.curPlayerI = playerI;
    const Ref<Player> hero = copyOf(data.players[playerI], position);

    const AttackEndless& endless = *data.curAttackEndless;
    hero->curMoveSpeed = endless.playerMoveSpeedBase + endless.addPlayerMoveSpeedWithLevel * data.curEnemyLevelI();
    CameraMgr::self->SetFollowTarget(hero->object());
    UiMgr::self->gamePanel->SetHead(playerI);
    UiMgr::self->gamePanel->SetSkillCD();
}

}  // namespace ember::BattleRefresh
