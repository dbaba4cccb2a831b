// The sandstorm: over drowned courtyards, up a broken tower and down its long ramp, while hawks stoop out of the dust.
local k = import 'kit/level.libsonnet';

k.level(k.places.desert(2), [
  k.run(16) + k.coins.line(at=2, count=8),
  k.islands(3) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27) + k.coins.arc(over=38),
  k.run(12) + k.coins.line(at=2, count=5),
  k.shaft(),
  k.run(20) + k.traps.fire(at=10) + k.coins.arc(over=10) + k.diamond(at=17, height=4.2),
  k.sinking(4) + k.coins.line(at=3, count=12),
  k.run(10) + k.coins.line(at=2, count=6),
  k.slope(40, -8) + k.coins.line(at=2, count=36, metal='silver'),
  k.run(12) + k.pickup('heal', at=6),
  k.arena([
    k.wave({ mage: 1, grunt: 3 }, 8),
    k.wave({ hound: 3, archer: 1 }, 8),
    k.wave({ mage: 2, shield: 1, grunt: 2 }),
  ], doors='Light'),
  k.run(22) + k.coins.line(at=2, count=6) + k.traps.roller(at=16) + k.coins.arc(over=16),
  k.pit(5, rise=2) + k.coins.arc(over=5.5),
  k.run(20) + k.ledge(at=5, length=10) + k.lurker('snapper', at=10),
  k.flight([
    k.flyWave({ raider: 1 }),
    k.flyWave({ diver: 1 }),
    k.flyWave({ gunner: 1, bat: 1 }),
    k.flyWave({ diver: 1, wasp: 1 }),
    k.flyWave({ gunner: 1, dart: 1 }),
    k.flyWave({ diver: 1, raider: 1 }),
    k.flyWave({ bat: 3 }),
  ]),
  k.run(16) + k.pickup('magnet', at=3) + k.coins.block(at=6, columns=9),
  k.sinking(6) + k.coins.line(at=3, count=18),
  k.run(12) + k.pickup('heal', at=6),
  k.arena([
    k.wave({ spider: 2, bomber: 1, grunt: 1 }, 8),
    k.wave({ mage: 1, archer: 2, grunt: 2 }, 8),
    k.wave({ bomber: 2, shield: 1, hound: 2 }),
  ]),
  k.run(8),
  k.rope(24, rise=2),
  k.run(10) + k.coins.line(at=2, count=6) + k.diamond(at=6, height=3.8),
  k.goal(),
])
