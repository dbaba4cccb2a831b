// Rain over the canes: a spring up to the old road, and a flight among the fire wasps and the crow darts.
local k = import 'kit/level.libsonnet';

// A dart that comes in low, to be jumped.
local lowDart = k.flyWave({ dart: 1 }) { enemys: [entry { positionType: 'RightDown' } for entry in super.enemys] };

k.level(k.places.bamboo(2), [
  k.run(16) + k.coins.line(at=2, count=8) + k.lamps(),
  k.spring(18, rise=2, height=5),
  k.run(20) + k.traps.topple(at=11) + k.coins.arc(over=11),
  k.step(2.2) + k.coins.arc(over=3),
  k.run(14) + k.lurker('snapper', at=8) + k.lamps(),
  k.portcullis(),
  k.arena([
    k.wave({ hound: 2, bomber: 1 }, 10),
    k.wave({ spider: 1, shield: 1, archer: 2 }, 10),
    k.wave({ bomber: 2, grunt: 2, hound: 1 }),
  ]),
  k.run(10) + k.pickup('heal', at=5),
  k.flight([
    k.flyWave({ wasp: 1 }),
    k.flyWave({ bat: 2 }),
    k.flyWave({ dart: 1 }, 2),
    k.flyWave({ raider: 1, wasp: 1 }),
    lowDart,
    k.flyWave({ wasp: 2 }),
    k.flyWave({ raider: 1, dart: 1 }),
    k.flyWave({ wasp: 1, bat: 2 }),
    k.flyWave({ raider: 1, wasp: 1 }, 2),
    k.flyWave({ raider: 1 }),
    lowDart,
    k.flyWave({ bat: 1, wasp: 1, dart: 1 }),
  ]),
  k.run(16) + k.pickup('magnet', at=2) + k.coins.block(at=6, columns=9, rows=4),
  k.crumbling(6) + k.coins.line(at=3, count=12),
  k.run(20) + k.traps.ambush(at=10) + k.coins.arc(over=10) + k.diamond(at=16, height=3.2),
  k.rope(24, rise=-4),
  k.run(14) + k.coins.line(at=2, count=8),
  k.goal(),
])
