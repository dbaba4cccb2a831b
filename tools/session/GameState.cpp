/*
 * Takes a snapshot of the running game and turns it into JSON. Reading goes through the object
 * trees once, for the object count and the shown panels, and takes the rest from the game's
 * managers and clock. The result holds values of its own, so it can be kept and compared after the
 * game has moved on. The error count is left at 0 here; Session::state fills it in.
 */
#include "session/GameState.h"

#include "battle/hero/Player.h"
#include "battle/tutorial/TeachPanel.h"
#include "core/state/Data.h"
#include "core/time/TimeScaleTool.h"
#include "core/ui/Panel.h"
#include "core/ui/UiMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Clock.h"
#include "engine/scene/Levels.h"
#include "engine/scene/Registry.h"
#include "services/payment/Payment.h"

namespace ember {
namespace {

// The names are part of the JSON, so renaming one changes what readers of it see. There is no
// default case, which lets compilers warn about a state that is not listed.
const char* nameOf(Player::StateType state) {
    switch (state) {
        using enum Player::StateType;
        case Move: return "Move";
        case Jump: return "Jump";
        case HoldWall: return "HoldWall";
        case Roll: return "Roll";
        case Hurt: return "Hurt";
        case Dead: return "Dead";
        case Attack: return "Attack";
        case Skill: return "Skill";
        case Bump: return "Bump";
        case RunAttack: return "RunAttack";
        case OnRope: return "OnRope";
        case AttackOnRope: return "AttackOnRope";
        case Win: return "Win";
        case RollLoop: return "RollLoop";
        case AttackStart: return "AttackStart";
        case GameStart: return "GameStart";
    }
    // Reached only by a value outside the listed ones. It must not be null, as the result goes
    // into a std::string.
    return "";
}

// Adds to `state`, so one snapshot can be carried through several roots. A parent's panel is
// listed before those of its children.
void survey(const Object& tree, GameState& state) {
    ++state.objects;
    if (tree.isShown()) {
        if (const auto panel = tree.get<Panel>()) state.screens.emplace_back(panel->type().name);
    }
    // Hidden objects are entered as well, as they count towards the total.
    for (const Object* child : tree.children()) survey(*child, state);
}

// Without a hero the result is an empty Json, so the "hero" key is present in either case.
Json heroJson(const std::optional<GameState::Hero>& hero) {
    if (!hero) return {};
    const Vec3& at = hero->position;
    return Json::object({{"position", Json::array({at.x, at.y, at.z})},
                         {"hp", hero->hp},
                         {"maxHp", hero->maxHp},
                         {"state", hero->state}});
}

}  // namespace

// Needs a game whose UiMgr, Data and Payment are up; the hero alone may be absent, as in the
// menus.
GameState GameState::read() {
    GameState state;
    state.level = Levels::currentName();
    state.pauses = TimeScaleTool::pauseNum();
    state.timeScale = Clock::timeScale();
    for (const Object* root : Object::roots()) survey(*root, state);

    // An empty stack gives the zero value of the enum, so 0 is also what a top page with that
    // value would read as.
    state.page = static_cast<int>(UiMgr::self->UiPos.top().value_or(LogUiPos{}));
    state.teaching = UiMgr::self->teachPanel->isTeaching;
    state.paying = Payment::self->isPaying;
    state.musicVolume = Data::self->bgAS->volume();
    state.enemies = Data::self->curAttackModeEnemyNum;
    if (const auto hero = Player::self) {
        // Position and health are copied, so the snapshot does not hold on to the player.
        state.hero = {hero->position(), hero->curHp, hero->maxHp, nameOf(hero->curStateType)};
    }
    return state;
}

Json GameState::toJson() const {
    return Json::object({{"level", level},
                         {"page", page},
                         {"screens", Json::array({screens.begin(), screens.end()})},
                         {"pauses", pauses},
                         {"timeScale", timeScale},
                         {"musicVolume", musicVolume},
                         {"teaching", teaching},
                         {"paying", paying},
                         {"enemies", enemies},
                         {"hero", heroJson(hero)},
                         {"objects", objects},
                         {"errors", errors}});
}

}  // namespace ember
