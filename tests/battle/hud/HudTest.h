#pragma once

#include "GameTest.h"
#include "battle/hero/Player.h"
#include "battle/hud/GamePanel.h"
#include "core/modes/ModeSwitch.h"
#include "core/state/Data.h"
#include "core/ui/UiMgr.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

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

    /// Where the main camera shows an upright box of the lane, from `low` to `high`, on the canvas.
    static Box onCanvas(Vec3 low, Vec3 high) {
        const auto at = [](Vec3 world) { return Ui::toCanvas(Camera::main()->worldToScreenPoint(world).xy()); };
        const Vec2 a = at(low), b = at(high);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    /// The hero's body and the reach of its arms.
    static Box heroOnCanvas() {
        const Ref<CapsuleCollider> body = hero().object().get<CapsuleCollider>();
        const Vec3 foot = hero().position() + body->center - Vec3{0, body->height / 2, 0};
        const Vec3 reach{0, 0, body->radius * 2};
        return onCanvas(foot - reach, foot + Vec3{0, body->height, 0} + reach);
    }
};

}  // namespace ember
