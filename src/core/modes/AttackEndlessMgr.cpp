/*
 * Runs arena waves by the clock, without doors or a trigger. On start it picks one of the scenes
 * at random, gathers its spawn points and brings in the chosen hero and, if one is chosen, the
 * pet. From then on the frame step plays the waves in order, each setting the time at which the
 * next is due, and does nothing once the list has run out.
 */
#include "battle/hero/Pet.h"
#include "battle/hero/Player.h"
#include "core/modes/SpawnPoint.h"
#include "core/state/Data.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"

namespace ember {

/// A list of arena waves for `AttackEndlessMgr`.
class AttackEndlessChapter : public Component {
public:
    struct wave {
        struct Enemy {
            Template normalEnemyObj;
            int num = 0;
            SCENE_FIELDS(normalEnemyObj, num)
        };
        Table<Enemy> enemys;
        int nextTime = 0;
        SCENE_FIELDS(enemys, nextTime)
    };

    Table<wave> waves;
    SCENE_FIELDS(waves)
};
REGISTER_COMPONENT(AttackEndlessChapter)

/// A spawner that a level can carry: it puts the hero into one of its arenas and plays its first chapter's waves.
class AttackEndlessMgr : public Component {
public:
    struct Scene {
        Ref<Object> startPointTF, spawnPointParentTF;
        SCENE_FIELDS(startPointTF, spawnPointParentTF)
    };

    Table<Scene> scenes;
    Table<Ref<AttackEndlessChapter>> attackEndlessChapters;
    SCENE_FIELDS(scenes, attackEndlessChapters)

    void onStart() override {
        const Data& data = *Data::self;
        const Scene& scene = Random::pick(scenes);
        spawnPoints_ = SpawnPoint::allUnder(*scene.spawnPointParentTF);
        copyOf(data.players[data.curPlayerI], scene.startPointTF->position());
        if (data.curPetI >= 0) copyOf(data.pets[data.curPetI]);
    }

    void onFrame() override {
        const auto& waves = attackEndlessChapters.front()->waves;
        if (!waves.has(curWaveI_) || areArenaWavesHeld()) return;
        if (curWaitTime_ <= TimeMgr::time()) {
            play(waves[curWaveI_++]);
        } else if (Data::self->curAttackModeEnemyNum <= 0) {
            // This only moves the due time; the wave itself is played by the branch above on the
            // next frame.
            curWaitTime_ = TimeMgr::time();
        }
    }

private:
    void play(const AttackEndlessChapter::wave& wave) {
        // Counted from the moment this wave comes in: a nextTime of 10 at time 30 makes the next
        // one due at 40, or sooner if the arena empties.
        curWaitTime_ = TimeMgr::time() + wave.nextTime;
        for (const auto& enemy : wave.enemys) {
            // A point is drawn for each copy, so one entry's enemies can spread out or share a
            // point.
            for (int i = 0; i < enemy.num; ++i) Random::pick(spawnPoints_)->spawn(enemy.normalEnemyObj);
        }
    }

    Table<Ref<SpawnPoint>> spawnPoints_;
    double curWaitTime_ = 0;  // when the next wave is due
    int curWaveI_ = 0;
};
REGISTER_COMPONENT(AttackEndlessMgr)

}  // namespace ember
