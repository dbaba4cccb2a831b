#pragma once

#include "GameTest.h"
#include "battle/hero/Player.h"
#include "core/pool/PoolSpawnSign.h"
#include "core/run/ChapterMgr.h"
#include "core/state/Data.h"

namespace ember {

/// A game whose player is past the tutorials and the first dialogues.
class RunTest : public GameTest {
protected:
    RunTest() { game.options.prefs.set("PassChapterI", 5); }

    void startLevel(const std::string& name) {
        game.start();
        ChapterMgr::self->mainChapters[0].sceneName = name;
        game.chapter(0);
        awaitControl();
    }

    void awaitControl() {
        ASSERT_TRUE(game.waitFor([] { return !Player::self->curIsDisControl; }));
    }

    /// Puts the hero a few steps before the object, and level with it.
    void placeHeroBefore(std::string_view name, double steps = 2) {
        Player::self->object().setPosition(Object::find(name)->position() - Vec3::forward * steps);
    }

    static void killEnemies() {
        for (const auto& enemy : Table(Data::self->curAttackModeEnemyBionts)) {
            if (enemy) enemy->SetReceiveAttack(Biont::killAttack, Vec3::zero);
        }
    }

    /// Waits while nothing can hurt the hero and every enemy dies as it comes.
    [[nodiscard]] bool fightUntil(const std::function<bool()>& condition, double limit = 60) {
        return game.waitFor(
            [&] {
                Player::self->curHp = Player::self->maxHp;
                killEnemies();
                return condition();
            },
            limit);
    }

    static bool isAnyPooledObjectShown() { return static_cast<bool>(Object::findComponent<PoolSpawnSign>()); }
    static double heroZ() { return Player::self->position().z; }
};

}  // namespace ember
