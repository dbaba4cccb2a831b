// The ziggurat at sunset: up its lift, across on a line, over the sinking terrace and down by a spring to the diggings.
local k = import 'kit/level.libsonnet';

k.level(k.places.desert(3), [
  k.run(24) + k.coins.line(at=2, count=6) + k.traps.roller(at=17) + k.coins.arc(over=17),
  k.elevator(),
  k.run(18) + k.traps.fire(at=9) + k.coins.arc(over=9),
  k.rope(26, rise=-4),
  k.run(12) + k.coins.block(at=3, columns=7),
  k.arena([
    k.wave({ mage: 2, spider: 1, grunt: 2 }, 6),
    k.wave({ bomber: 2, hound: 3 }, 6),
    k.wave({ mage: 2, shield: 2, archer: 1 }),
  ]),
  k.run(10) + k.coins.line(at=2, count=8),
  k.slope(32, 8) + k.coins.line(at=2, count=28, metal='silver'),
  k.run(14) + k.traps.fire(at=7) + k.coins.arc(over=7),
  k.sinking(5) + k.coins.line(at=3, count=15) + k.diamond(at=10.5, height=4.6),
  k.run(14) + k.lurker('urchin', at=7) + k.coins.arc(over=7),
  k.spring(24, rise=-8, height=5),
  k.run(24) + k.traps.roller(at=14) + k.coins.arc(over=14) + k.pickup('shield', at=20),
  k.barricade(),
  k.flight([
    k.flyWave({ gunner: 1 }),
    k.flyWave({ diver: 1, bat: 1 }),
    k.flyWave({ dart: 2 }),
    k.flyWave({ gunner: 1, wasp: 1 }),
    k.flyWave({ diver: 1, raider: 1 }),
    k.flyWave({ gunner: 1, dart: 1 }),
    k.flyWave({ wasp: 2, diver: 1 }),
    k.flyWave({ raider: 1, gunner: 1 }),
  ]),
  k.run(14) + k.pickup('heal', at=7),
  k.portcullis(),
  k.arena([
    k.wave({ spider: 2, archer: 2, grunt: 1 }, 6),
    k.wave({ mage: 2, bomber: 1, grunt: 2 }, 6),
    k.wave({ hound: 3, bomber: 2 }, 6),
    k.wave({ shield: 2, mage: 2, archer: 1 }),
  ], doors='Light'),
  k.run(18) + k.coins.highArc(over=9) + k.diamond(at=9, height=6.2),
  k.goal(),
])
