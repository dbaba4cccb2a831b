/*
 * Counts down between waves, firing one whenever the interval runs out, and hides its object when
 * no entry is left.
 */
#include "battle/skills/SpawnBullet1.h"

#include "battle/body/Combat.h"
#include "core/time/TimeMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Registry.h"

namespace ember {

REGISTER_COMPONENT(SpawnBullet1)
REGISTER_COMPONENT(SpawnBullet2)

void SpawnBullet1::onEnable() {
    // A zero interval lets the first unpaused frame fire.
    CurWaveInterval = 0;
    CurSpawnI = 0;
    CurSpawnWaveI = 0;
}

void SpawnBullet1::onFrame() {
    CurWaveInterval -= TimeMgr::deltaTime();
    if (TimeMgr::deltaTime() == 0 || CurWaveInterval > 0) return;
    if (!_Spawns.has(CurSpawnI)) return hide();

    const Spawn& wave = _Spawns[CurSpawnI];
    fire(wave);
    // The interval also follows the last wave: two waves 0.5 apart fire at 0 and 0.5, and the
    // object hides at about 1.
    CurWaveInterval = wave.WaveInterval;
    if (++CurSpawnWaveI == wave.WaveNum) {
        ++CurSpawnI;
        CurSpawnWaveI = 0;
    }
}

void SpawnBullet1::fire(const Spawn& wave) {
    const Vec3 base = position() + object().forward() * wave.AddPointForward;
    // The added angles turn about the object's own axes, as they are applied before its rotation.
    const Quat rotation = object().rotation() * Quat::fromEuler(wave.AddRotateV3);
    for (int i = 0; i < wave.SpawnNum; ++i) {
        const Vec3 point = base + Combat::scatter({SpawnRadiusX, SpawnRadiusY, SpawnRadiusZ});
        const auto spawned = Combat::spawn(Random::pick(SpawnObjs), point, rotation);
        if (wave.LocalScaleV3 != Vec3::zero && spawned->isShown()) spawned->setLocalScale(wave.LocalScaleV3);
    }
}

}  // namespace ember
