/*
 * Starts runs of the game and has a bot play them. The three starters differ only in the load they
 * pass to enterRun, which finishes leaving any current run, clears the screens and waits for the
 * new one. The autoplay methods start no run themselves; they alternate a bot move with frames()
 * until the run ends or their own limit is reached.
 */
#include <chrono>

#include "battle/hero/Player.h"
#include "bot/Bot.h"
#include "core/run/ChapterMgr.h"
#include "core/run/RunExit.h"
#include "core/state/Data.h"
#include "core/ui/Panel.h"
#include "core/ui/UiMgr.h"
#include "desktop/android/StandInSheet.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "session/Session.h"

namespace ember {
namespace {

constexpr double longestLoad = 120;  // seconds
/// A load that fetches or checks a bundle waits for work beside the game, which keeps real time however fast the steps.
constexpr auto longestWorkBeside = std::chrono::seconds(20);

/// One by one, since closing a screen may open the one behind it.
void hideScreens() {
    constexpr int mostScreens = 100;
    for (int i = 0; i < mostScreens; ++i) {
        const auto panel = Object::findComponent<Panel>();
        if (!panel) return;
        panel->hide();
    }
    fail("the screens keep opening one another");
}

Outcome outcomeOfRun() {
    // The win panel is tested first, so a run showing both panels counts as won.
    if (UiMgr::self->GameWinPanelTF->isShown()) return Outcome::Won;
    return UiMgr::self->DeadPanelTF->isShown() ? Outcome::Dead : Outcome::Playing;
}

}  // namespace

void Session::chapter(int chapterI) {
    if (!ChapterMgr::self->mainChapters.has(chapterI)) fail(concat("there is no chapter ", chapterI));
    enterRun([chapterI] { return ChapterMgr::self->SetLoadMainChapter(chapterI); });
}

void Session::endless() {
    enterRun([] { return ChapterMgr::self->SetLoadAttackEndlessChapter(); });
}

void Session::stagesFrom(int from) {
    // Runs inside enterRun once the old run has been left, so leaving it still sees the earlier
    // progress and mode.
    enterRun([from] {
        Data::self->savePureAttackProgress = from;
        Data::self->curChapterMode = ChapterMode::InfiniteFight;
        return ChapterMgr::self->SetLoadPureAttackScene(from % ChapterMgr::pureAttackCycle, false, from, 0);
    });
}

Outcome Session::autoplay(int steps) {
    Bot bot;
    // A result of Playing means the steps ran out; zero or fewer steps play nothing.
    for (; steps > 0 && outcomeOfRun() == Outcome::Playing; --steps) {
        bot.play();
        frames();
    }
    return outcomeOfRun();
}

bool Session::autoplayUntil(const std::function<bool()>& condition, double limit) {
    Bot bot;
    // The condition is tested before the budget and the outcome, so it still counts when met on
    // the last step or as the run ends. A limit of 0 tests it once.
    for (int steps = toInt(limit * Clock::stepsPerSecond); !condition(); --steps) {
        if (steps <= 0 || outcomeOfRun() != Outcome::Playing) return false;
        bot.play();
        frames();
    }
    return true;
}

void Session::enterRun(const std::function<Running()>& startLoad) {
    const auto finish = [this](const Running& work) {
        // Taken before waitFor, so real time spent there uses up part of the 20 seconds.
        const auto deadline = std::chrono::steady_clock::now() + longestWorkBeside;
        if (waitFor([&] { return work.isDone(); }, longestLoad)) return;
        while (!work.isDone() && std::chrono::steady_clock::now() < deadline) frames();
        if (!work.isDone()) fail("the load never ended");
    };
    if (Player::self) finish(RunExit::leave());
    hideScreens();
    if (const auto sheet = Object::findComponent<StandInSheet>()) sheet->decline();
    finish(ChapterMgr::self->enterRun(startLoad()));
    if (!ChapterMgr::self->isRunReady()) fail("the run could not be loaded");
}

}  // namespace ember
