#pragma once

#include "battle/enemies/Enemy.h"
#include "battle/hud/HudTest.h"
#include "core/pool/Pool.h"
#include "core/run/ChapterMgr.h"
#include "engine/scene/TemplateLibrary.h"

namespace ember {

/// A run on one of the test levels, with a hero who outlasts whatever the test sends.
class EnemyTest : public HudTest {
protected:
    static constexpr int plentyOfHp = 1'000'000;

    void enter(const std::string& level) {
        if (!Data::self) startGame();
        ChapterMgr::self->mainChapters[allLessonsPassed].sceneName = "test/" + level;
        enterChapter();
        hero().maxHp = hero().curHp = plentyOfHp;
    }

    /// The hero stands on level ground, well away from its ends.
    void standInFight() {
        enter("Floor");
        game.seconds(4);
        beginFight();
    }

    /// From the pool, facing the hero; `offset` counts from the hero's feet.
    static Ref<Enemy> spawn(const std::string& name, const Vec3& offset, bool isBoss = false) {
        const Template what(TemplateLibrary::current().find(name));
        const Quat towardHero = Quat::fromEuler({0, offset.z > 0 ? 180.0 : 0.0, 0});
        const auto copy = data().objectPool->SetSpawn(what, hero().position() + offset, towardHero, nullptr, false);
        const auto enemy = copy->get<Enemy>();
        enemy->isBoss = isBoss;
        copy->show();
        return enemy;
    }

    static void kill(const Ref<Biont>& body) { body->SetReceiveAttack(Biont::killAttack, Vec3::zero); }

    [[nodiscard]] bool waitUntilHurt(double limit) {
        const int before = hero().curHp;
        return game.waitFor([before] { return hero().curHp < before; }, limit);
    }

    [[nodiscard]] bool waitUntilGone(const Ref<Enemy>& enemy, double limit = 10) {
        return game.waitFor([&] { return !enemy || !enemy->isShown(); }, limit);
    }
};

}  // namespace ember
