// How long the steps of real chapters take, played through by the bot: a chapter of each place, three of them a boss's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/hero/Player.h"
#include "bot/Bot.h"
#include "core/run/ChapterMgr.h"
#include "core/run/LoadPanel.h"
#include "core/ui/UiMgr.h"
#include "engine/scene/Registry.h"
#include "session/Session.h"

namespace ember {
namespace {

using StepClock = std::chrono::steady_clock;

constexpr std::array chapters = {2, 9, 13, 19, 22, 29};
constexpr int lastChapterI = 29;
constexpr int mostStepsEach = 3 * 60 * 60;
constexpr int unhurtHp = 1'000'000'000;
constexpr int upgradedAttack = 1500;
constexpr double budgetMilliseconds = 2;

struct Step {
    double milliseconds;
    int chapterI;
    bool isLoading;
};

/// Everything that the game does in one step, timed from one frame phase to the next. It lives across levels, so that
/// the steps of a load are timed too.
class StepWatch : public Component {
public:
    static inline std::vector<Step> steps;
    static inline int chapterI = -1;
    /// Time that the bot spent looking and touching since the last step, which is the player's and not the game's.
    static inline StepClock::duration botTime{};

    void onFrame() override {
        const StepClock::time_point now = StepClock::now();
        if (last_) {
            const std::chrono::duration<double, std::milli> spent = now - *last_ - std::exchange(botTime, {});
            steps.push_back({spent.count(), chapterI, UiMgr::self && UiMgr::self->loadPanel->isShown()});
        }
        last_ = now;
    }

private:
    std::optional<StepClock::time_point> last_;
};
REGISTER_COMPONENT(StepWatch)

double percentile(const std::vector<double>& sorted, double share) {
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

/// The bot plays each chapter to its end, or for three minutes, as a hero that cannot die and hits as hard as one who
/// has kept up with the upgrades, so that every fight and boss is reached in good time.
void campaign_steps(benchmark::State& state) {
    StepWatch::steps.clear();
    Session game;
    game.options.prefs.set("PassChapterI", lastChapterI);
    game.start();
    const Ref<Object> watch = Object::create({});
    watch->keepAcrossLevels();
    watch->add<StepWatch>();
    for ([[maybe_unused]] auto iteration : state) {
        for (const int chapterI : chapters) {
            StepWatch::chapterI = chapterI;
            game.chapter(chapterI);
            Player::self->maxHp = Player::self->curHp = unhurtHp;
            Player::self->curAttackAttach += upgradedAttack;
            Bot bot;
            const auto isOver = [] {
                return UiMgr::self->GameWinPanelTF->isShown() || UiMgr::self->DeadPanelTF->isShown();
            };
            for (int step = 0; step < mostStepsEach && !isOver(); ++step) {
                const StepClock::time_point start = StepClock::now();
                bot.play();
                StepWatch::botTime += StepClock::now() - start;
                game.frames();
            }
        }
    }

    // Behind the loading screen a step may take long: nothing moves there.
    std::vector<double> played;
    const Step* longestInPlay = nullptr;
    double longestLoading = 0;
    for (const Step& step : StepWatch::steps) {
        if (step.isLoading) {
            longestLoading = std::max(longestLoading, step.milliseconds);
            continue;
        }
        played.push_back(step.milliseconds);
        if (!longestInPlay || step.milliseconds > longestInPlay->milliseconds) longestInPlay = &step;
    }
    if (played.empty()) return state.SkipWithError("no step was played");
    std::ranges::sort(played);
    state.counters["steps"] = static_cast<double>(played.size());
    state.counters["p99_ms"] = percentile(played, 0.99);
    state.counters["p999_ms"] = percentile(played, 0.999);
    state.counters["longest_ms"] = played.back();
    state.counters["over2ms"] =
        static_cast<double>(std::ranges::count_if(played, [](double ms) { return ms > budgetMilliseconds; }));
    state.counters["longestLoading_ms"] = longestLoading;
    state.counters["errors"] = game.errors();
    state.SetLabel("longest in chapter " + std::to_string(longestInPlay->chapterI));
}
BENCHMARK(campaign_steps)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ember
