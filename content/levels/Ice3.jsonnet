// The crystal grotto: rotten ice, a tall climb to the upper galleries and down their ledges, and a blade from the dark.
local k = import 'kit/level.libsonnet';

k.level(k.places.ice(2), [
  k.run(22) + k.coins.line(at=2, count=8) + k.lurker('urchin', at=16) + k.coins.arc(over=16),
  k.crumbling(5) + k.coins.line(at=3, count=10),
  k.run(22) + k.traps.deadfall(at=14) + k.coins.arc(over=14),
  k.barricade(),
  k.arena([
    k.wave({ grunt: 3, turret: 1 }, 8),
    k.wave({ assassin: 1, grunt: 2 }, 8),
    k.wave({ hound: 3, archer: 1, turret: 1 }),
  ]),
  k.run(18) + k.coins.block(at=4, columns=8),
  k.shaft(10),
  k.run(12) + k.coins.line(at=2, count=8),
  k.islands(2) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27) + k.diamond(at=21.5, height=5),
  k.run(16) + k.traps.deadfall(at=9) + k.coins.arc(over=9),
  k.step(-4.5) + k.coins.line(at=1, count=5),
  k.run(14) + k.lurker('urchin', at=8) + k.coins.arc(over=8),
  k.step(-3.5) + k.coins.line(at=1, count=5, metal='silver'),
  k.run(12) + k.pickup('heal', at=6),
  k.portcullis(),
  k.arena([
    k.wave({ assassin: 1, turret: 1, grunt: 2 }, 8),
    k.wave({ mage: 1, spider: 1, grunt: 2 }, 8),
    k.wave({ assassin: 1, shield: 2, archer: 1 }),
  ], doors='Light'),
  k.run(10) + k.coins.line(at=2, count=6),
  k.rope(24, rise=-2),
  k.run(22) + k.traps.roller(at=15) + k.coins.arc(over=15),
  k.crumbling(7) + k.coins.line(at=3, count=14),
  k.run(16) + k.coins.highArc(over=8) + k.diamond(at=8, height=6.2),
  k.goal(),
])
