#pragma once

#include "GameTest.h"
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/modes/ModeSwitch.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"

namespace ember {

/// A run in which the test itself calls the fights, so that it does not depend on what a level holds.
class HudTest : public GameTest {
protected:
    static constexpr int allLessonsPassed = 3;

    static Data& data() { return *Data::self; }
    static GamePanel& hud() { return *UiMgr::self->gamePanel; }
    static Player& hero() { return *Player::self; }

    void startGame(int passedChapterI = allLessonsPassed) {
        game.options.prefs.set("PassChapterI", passedChapterI);
        game.start();
    }
    /// Returns once the opening dialogue and pose are over.
    void enterChapter(int chapterI = allLessonsPassed) {
        game.chapter(chapterI);
        game.frames(2);
        ASSERT_TRUE(game.waitFor([this] { return game.state().pauses == 0 && !hero().curIsDisControl; }));
    }
    /// A fight without enemies. Returns once its controls have slid in.
    void beginFight() {
        switchGameMode(GameMode::RunAttack);
        hud().StartAttack();
        game.seconds(0.6);
    }
    void startInFight() {
        startGame();
        enterChapter();
        beginFight();
    }
    [[nodiscard]] bool waitForHero(Player::StateType state, double limit = 10) {
        return game.waitFor([state] { return hero().curStateType == state; }, limit);
    }
    [[nodiscard]] bool waitForScreen(std::string_view className) {
        return game.waitFor([&] { return game.isShown(className); });
    }
    int saved(std::string_view key) const { return game.prefs()[key].asInt(); }
};

}  // namespace ember
