// The temple steps at sunset: every trap of the cliffs at once, a flight past the bell tower, and the monks' yard.
local k = import 'kit/level.libsonnet';

// A dart that comes in low, to be jumped.
local lowDart = k.flyWave({ dart: 1 }) { enemys: [entry { positionType: 'RightDown' } for entry in super.enemys] };

k.level(k.places.bamboo(3), [
  k.run(20) + k.coins.line(at=2, count=6) + k.traps.topple(at=14) + k.coins.arc(over=14),
  k.islands(2) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27),
  k.run(8),
  k.arena([k.wave({ spider: 1, bomber: 1, grunt: 2 }), k.wave({ hound: 2, shield: 1, archer: 1 }), k.wave({ bomber: 2, spider: 1, grunt: 1 })]),
  k.run(10) + k.coins.line(at=2, count=6),
  k.elevator(),
  k.run(22) + k.traps.ambush(at=6) + k.coins.arc(over=6) + k.lurker('urchin', at=15) + k.coins.arc(over=15),
  k.crumbling(5) + k.coins.line(at=3, count=10),
  k.rope(22, rise=2),
  k.run(20) + k.ledge(at=2, length=6) + k.traps.topple(at=15) + k.coins.arc(over=15),
  k.pit(9) + k.coins.highArc(over=7.5) + k.diamond(at=7.5, height=6.6),
  k.run(10) + k.pickup('heal', at=5),
  k.flight([
    k.flyWave({ wasp: 2 }),
    k.flyWave({ raider: 1, dart: 1 }),
    k.flyWave({ bat: 2, wasp: 1 }),
    lowDart,
    k.flyWave({ raider: 1, wasp: 2 }),
    k.flyWave({ bat: 1, dart: 1 }),
  ]),
  k.run(12) + k.coins.line(at=2, count=8),
  k.slope(24, -6) + k.coins.line(at=1, count=22, metal='silver'),
  k.run(18) + k.traps.spikes(at=6) + k.coins.arc(over=6) + k.lurker('snapper', at=13),
  k.barricade(),
  k.arena([
    k.wave({ shield: 1, bomber: 1, archer: 2 }, 10),
    k.wave({ spider: 2, hound: 2 }, 10),
    k.wave({ bomber: 2, shield: 1, spider: 1, grunt: 1 }),
  ], doors='Light'),
  k.run(16) + k.coins.block(at=4, columns=8),
  k.goal(),
])
