// The sea wall: up the shaft and down by the spring, with a pet at the hero's side, and a first flight.
local k = import 'kit/level.libsonnet';

k.level(k.places.harbour(2), [
  k.run(22) + k.coins.line(at=2) + k.traps.mine(at=16) + k.coins.arc(over=16) + k.lamps(),
  k.islands(2) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27),
  k.run(8),
  k.arena([k.wave({ grunt: 3, archer: 1 }), k.wave({ hound: 2, grunt: 2 }), k.wave({ shield: 1, archer: 2 })]),
  k.run(14) + k.coins.line(at=3),
  k.shaft(),
  k.run(26) + k.coins.line(at=2, count=6) + k.traps.roller(at=18) + k.coins.arc(over=18) + k.lamps(),
  k.spring(22, rise=-8, height=6),
  k.run(22) + k.pickup('bomb', at=5) + k.traps.spikes(at=12) + k.lurker('snapper', at=17),
  k.elevator(),
  k.run(18) + k.coins.highArc(over=9) + k.diamond(at=9, height=6.2),
  k.slope(18, -4) + k.coins.line(at=2, count=15),
  k.run(8) + k.pickup('heal', at=4),
  k.flight([
    k.flyWave({ raider: 1 }),
    k.flyWave({ bat: 2 }),
    k.flyWave({ raider: 1, bat: 1 }),
    k.flyWave({ wasp: 1 }),
    k.flyWave({ raider: 1, bat: 2 }),
    k.flyWave({ raider: 1, wasp: 1 }),
  ]),
  k.run(20) + k.pickup('magnet', at=2) + k.coins.block(at=7, columns=12, rows=4),
  k.goal(),
])
