// The colonnade in the afternoon: braziers and rolling drums on the old terraces, and a first chase on the skyway.
local k = import 'kit/level.libsonnet';

k.level(k.places.desert(1), [
  k.run(22) + k.coins.line(at=2, count=8) + k.traps.fire(at=16) + k.coins.arc(over=16),
  k.run(28) + k.traps.roller(at=18) + k.coins.arc(over=18),
  k.step(2.2) + k.coins.arc(over=3),
  k.run(18) + k.traps.fire(at=9) + k.coins.arc(over=9),
  k.step(2.2) + k.coins.arc(over=3),
  k.run(12) + k.coins.line(at=2, count=8),
  k.pit(9) + k.coins.highArc(over=7.5) + k.diamond(at=7.5, height=6.4),
  k.run(10) + k.pickup('heal', at=5),
  k.barricade(),
  k.arena([
    k.wave({ grunt: 3, spider: 1 }, 10),
    k.wave({ mage: 1, archer: 1, grunt: 2 }, 10),
    k.wave({ bomber: 1, shield: 1, hound: 2 }),
  ]),
  k.run(14) + k.coins.line(at=2, count=10, metal='silver'),
  k.step(-4.4) + k.coins.line(at=1, count=5),
  k.run(26) + k.coins.line(at=2, count=5) + k.traps.roller(at=14) + k.coins.arc(over=14) + k.lurker('urchin', at=22),
  k.run(8) + k.pickup('shield', at=4),
  k.flight([
    k.flyWave({ raider: 1 }),
    k.flyWave({ gunner: 1 }),
    k.flyWave({ bat: 2 }),
    k.flyWave({ gunner: 1, wasp: 1 }),
    k.flyWave({ raider: 1, dart: 1 }),
    k.flyWave({ gunner: 1, bat: 2 }),
  ]),
  k.run(16) + k.coins.block(at=4, columns=9),
  k.sinking(4) + k.coins.line(at=3, count=12),
  k.run(24) + k.traps.fire(at=7) + k.coins.arc(over=7) + k.traps.fire(at=17) + k.coins.arc(over=17),
  k.portcullis(),
  k.arena([
    k.wave({ mage: 1, grunt: 3 }, 10),
    k.wave({ spider: 2, archer: 2 }, 10),
    k.wave({ mage: 1, shield: 1, hound: 2 }),
  ], doors='Light'),
  k.run(18) + k.coins.highArc(over=9) + k.ledge(at=13, length=4, height=4.6),
  k.goal(),
])
