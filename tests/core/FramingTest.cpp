#include <array>

#include "battle/enemies/Enemy.h"
#include "core/RunTest.h"
#include "core/modes/AttackEndless.h"
#include "core/modes/AttackModeBegin.h"
#include "core/modes/RunAttackModeBegin.h"
#include "core/state/Data.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace ember {
namespace {

class Framing : public RunTest {
protected:
    /// A quick leap may take a sliver of a boss past the edge for a step or two before the camera has caught up.
    static bool isWithinPicture(double viewport) {
        constexpr double sliver = 0.05;
        return viewport >= -sliver && viewport <= 1 + sliver;
    }

    /// Whether the bodies of the bosses that fight lie whole in the picture now.
    static bool areBossesInPicture() {
        for (const Ref<Enemy>& boss : Enemy::fightingBosses()) {
            const std::optional<Bounds> body = solidBounds(boss->object());
            if (!body) continue;
            for (const int corner : {0, 1, 2, 3, 4, 5, 6, 7}) {
                const Vec3 point{corner & 1 ? body->high.x : body->low.x, corner & 2 ? body->high.y : body->low.y,
                                 corner & 4 ? body->high.z : body->low.z};
                const Vec3 seen = Camera::main()->worldToViewportPoint(point);
                if (seen.z <= 0 || !isWithinPicture(seen.x) || !isWithinPicture(seen.y)) return false;
            }
        }
        return true;
    }

    /// Puts the hero just before the fight with the chapter's boss, in an arena or in a fly section.
    static void goToBossFight() {
        for (const Object* root : Object::roots()) {
            for (const auto& fight : root->getAllInChildren<AttackModeBegin>()) {
                if (fight->_TargetEnum != AttackModeBegin::TargetEnum::KillBoss) continue;
                return Player::self->object().setPosition(fight->position() - Vec3::forward * 3);
            }
            for (const auto& flight : root->getAllInChildren<RunAttackModeBegin>()) {
                if (!flight->enemyWaveData->isBoss) continue;
                return Player::self->object().setPosition(flight->position() - Vec3::forward * 3);
            }
        }
    }

    /// Draws the endless mode's tables until the one with that boss comes, and skips to the boss.
    static void goToEndlessBoss(std::string_view table) {
        AttackEndless& spawner = *Data::self->curAttackEndless;
        while (spawner.curEnemyWaveData->object().name != table) spawner.SetNextWaveStage();
        spawner.curEnemyWaveI = spawner.curEnemyWaveData->bossWaveI;
    }

    /// The hero cannot fall, so the fight goes on, and samples every tenth of a second, from a second and a half after
    /// the boss's arrival, find it in the picture.
    void expectBossInPictureThroughItsFight() {
        constexpr double settleSeconds = 1.5, fightSeconds = 15;
        const auto keepHeroUp = [] {
            Player::self->curHp = Player::self->maxHp;
            return !Enemy::fightingBosses().empty();
        };
        ASSERT_TRUE(game.autoplayUntil(keepHeroUp, 60));
        game.autoplay(static_cast<int>(settleSeconds * 60));
        int outside = 0, samples = 0;
        for (; samples < fightSeconds * 10 && keepHeroUp(); ++samples) {
            if (!areBossesInPicture()) ++outside;
            game.autoplay(6);
        }
        EXPECT_GT(samples, 50);
        // A boss that blinks across the arena is out of the picture for the moment that the camera takes to follow.
        EXPECT_LE(outside, 2) << "of " << samples;
    }

    static constexpr std::array widths{720, 960, 1260};  // 4:3, 16:9 and 21:9
};

// The boss of each place, at 4:3, 16:9 and 21:9: those fought on foot, and the desert's, fought on the run in a fly
// section.
TEST_F(Framing, EveryBossStandsInThePictureThroughItsFightAtEveryWidth) {
    for (const int chapterI : {4, 9, 14, 19, 24, 29}) {
        for (const int width : widths) {
            SCOPED_TRACE(testing::Message() << "chapter " << chapterI << ", " << width << " wide");
            game.options.width = width;
            game.start();
            game.chapter(chapterI);
            awaitControl();
            goToBossFight();
            expectBossInPictureThroughItsFight();
            game.quit();
            game.options.saveFolder.clear();
        }
    }
}

TEST_F(Framing, EveryBossOfTheEndlessModeStandsInThePictureThroughItsFightAtEveryWidth) {
    for (const char* table : {"Serpent", "Gunship", "Roc"}) {
        for (const int width : widths) {
            SCOPED_TRACE(testing::Message() << table << ", " << width << " wide");
            game.options.width = width;
            game.start();
            game.endless();
            ASSERT_TRUE(game.waitFor([] { return Data::self->curAttackEndless->isCanSpawnEnemy; }));
            goToEndlessBoss(table);
            expectBossInPictureThroughItsFight();
            game.quit();
            game.options.saveFolder.clear();
        }
    }
}

}  // namespace
}  // namespace ember
