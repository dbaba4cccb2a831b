// One step of a real fight: the hero, driven by the bot through the HUD, against a full arena of mixed enemies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <utility>

#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "bot/Bot.h"
#include "core/modes/ModeSwitch.h"
#include "core/pool/Pool.h"
#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/TemplateLibrary.h"
#include "session/Session.h"

namespace ember {
namespace {

constexpr int passedChapterI = 3;
constexpr std::array<std::string_view, 6> crowd = {"grunt", "archer", "hound", "shield", "bomber", "mage"};
constexpr int unhurtHp = 1'000'000'000;

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Tops the arena up to `wanted` enemies, spread over both sides of the hero.
void fillArena(Session& game, int wanted) {
    const Vec3 hero = Player::self->position();
    for (int i = game.state().enemies; i < wanted; ++i) {
        const std::string name = "enemies/arena/" + std::string(crowd[i % crowd.size()]);
        const double side = i % 2 == 0 ? 1 : -1;
        const Vec3 at = hero + Vec3(0, 0, side * (3 + i % 5 * 1.5));
        const Template what(TemplateLibrary::current().find(name));
        const Quat facing = Quat::fromEuler({0, side > 0 ? 180.0 : 0.0, 0});
        Data::self->objectPool->SetSpawn(what, at, facing, nullptr, false)->show();
    }
}

/// The first passed chapter's level swapped for a bare floor, with the hero in a fight that cannot kill them.
bool enterFight(Session& game, benchmark::State& state) {
    game.options.prefs.set("PassChapterI", passedChapterI);
    game.start();
    ChapterMgr::self->mainChapters[passedChapterI].sceneName = "test/Floor";
    game.chapter(passedChapterI);
    if (!game.waitFor([&] { return game.state().pauses == 0 && !Player::self->curIsDisControl; })) {
        state.SkipWithError("the hero never took control");
        return false;
    }
    Player::self->maxHp = Player::self->curHp = unhurtHp;
    switchGameMode(GameMode::RunAttack);
    UiMgr::self->gamePanel->StartAttack();
    game.seconds(1);
    return true;
}

void fight(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Session game;
    if (!enterFight(game, state)) return;
    Bot bot;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        fillArena(game, enemies);
        state.ResumeTiming();
        bot.play();
        game.frames();
    }
    state.counters["enemies"] = game.state().enemies;
    state.counters["errors"] = game.errors();
}
BENCHMARK(fight)->Arg(30)->Unit(benchmark::kMicrosecond);

/// The same, drawn at 960 × 540 without smoothing, as the window draws on a machine without a GPU; there the software
/// renderer draws it. A frame of 60 a second has 16.7 ms for both.
void fight_drawn(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Session game;
    if (!enterFight(game, state)) return;
    Offscreen screen(Offscreen::Edges::Plain);
    Bot bot;
    FrameCost most;
    // Of the frames after the first, which rasterises every picture of the HUD.
    Milliseconds longest{};
    bool isFirst = true;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        fillArena(game, enemies);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        bot.play();
        game.frames();
        const FrameCost cost = screen.draw();
        if (!std::exchange(isFirst, false))
            longest = std::max<Milliseconds>(longest, std::chrono::steady_clock::now() - start);
        most.drawCalls = std::max(most.drawCalls, cost.drawCalls);
    }
    state.counters["longest_ms"] = longest.count();
    state.counters["mostDrawCalls"] = most.drawCalls;
    state.counters["errors"] = game.errors();
}
BENCHMARK(fight_drawn)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
