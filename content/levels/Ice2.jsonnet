// Into the caves: lifts up the frozen falls, a long leap down, and eyes that hunt the hero along the skyway.
local k = import 'kit/level.libsonnet';

k.level(k.places.ice(1), [
  k.run(18) + k.coins.line(at=2, count=10, metal='silver'),
  k.portcullis(),
  k.run(16) + k.traps.deadfall(at=9) + k.coins.arc(over=9),
  k.elevator(4.5),
  k.run(10) + k.coins.line(at=2, count=6),
  k.elevator(4.5),
  k.run(18) + k.traps.spikes(at=9) + k.coins.arc(over=9) + k.diamond(at=15, height=4.4),
  k.spring(24, rise=-9, height=4),
  k.run(12) + k.pickup('heal', at=6),
  k.arena([
    k.wave({ turret: 1, grunt: 3 }, 10),
    k.wave({ mage: 1, hound: 3 }, 10),
    k.wave({ turret: 1, spider: 1, shield: 2 }),
  ]),
  k.run(10) + k.coins.line(at=2, count=6),
  k.flight([
    k.flyWave({ bat: 2 }),
    k.flyWave({ drone: 1 }),
    k.flyWave({ raider: 1, wasp: 1 }),
    k.flyWave({ drone: 1, bat: 1 }),
    k.flyWave({ gunner: 1, diver: 1 }),
    k.flyWave({ drone: 1, dart: 1 }),
    k.flyWave({ raider: 1, drone: 1 }),
  ]),
  k.run(16) + k.coins.block(at=4, columns=9),
  k.barricade(),
  k.run(26) + k.traps.deadfall(at=8) + k.coins.arc(over=8) + k.traps.deadfall(at=18) + k.coins.arc(over=18),
  k.shaft(),
  k.run(12) + k.coins.line(at=2, count=8),
  k.pit(9, rise=-4) + k.coins.highArc(over=7.5),
  k.step(-4) + k.coins.line(at=1, count=5),
  k.run(10) + k.pickup('heal', at=5),
  k.arena([
    k.wave({ turret: 2, grunt: 2 }, 10),
    k.wave({ mage: 1, bomber: 1, grunt: 2 }, 10),
    k.wave({ shield: 2, archer: 2 }),
  ], doors='Light'),
  k.run(16) + k.coins.highArc(over=8),
  k.goal(),
])
