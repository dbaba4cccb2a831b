/*
 * Registers `Data` as a component and hands its listed fields, with their names, to a field table.
 */
#include "battle/hero/Pet.h"
#include "battle/hero/Player.h"
#include "core/camera/CameraMgr.h"
#include "core/pool/Pool.h"
#include "core/state/Data.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"
#include "menus/endless/AttackEndlessRank.h"
#include "services/download/UpdateGame.h"

// Passes the arguments as text and again as fields: `LIST(players, pets)` becomes `visit("players,
// pets", players, pets)`. Renaming a field therefore renames its entry too.
#define LIST(...) visit(#__VA_ARGS__, __VA_ARGS__)

namespace ember {

REGISTER_COMPONENT(Data)

void Data::listFields(FieldTable& visit) {
    LIST(bgAS, effectAS, speakAS, uiPool, cameraMgr, attackEndlessRank);
    LIST(players, pets, silverCoinObj, goldCoinObj, diamondObj, uiCritHurtNumObj, uiHurtNumObj);
    LIST(normalWings, bagRules);
    LIST(updateGame, build, channelType, minNeedUpdateChapterI, willUpdateVersion, UpdateAddress);
    // For a level that is played directly, without the run loader choosing them.
    LIST(curGameMode, curChapterMode, curPlayerI);
}

}  // namespace ember
