// The warehouses: traps, a rope between the roofs, and the first skill.
local k = import 'kit/level.libsonnet';

k.level(k.places.harbour(1), [
  k.run(24) + k.coins.line(at=2) + k.traps.spikes(at=17) + k.coins.arc(over=17),
  k.run(20) + k.lurker('crab', at=6) + k.traps.mine(at=15) + k.coins.arc(over=15) + k.lamps(),
  k.portcullis(),
  k.arena([k.wave({ grunt: 3 }), k.wave({ grunt: 2, archer: 1 })], doors='Light'),
  k.run(12) + k.coins.line(at=3),
  k.step(1.5) + k.coins.arc(over=3),
  k.run(8),
  k.step(1.5) + k.coins.arc(over=3),
  k.run(24) + k.ledge(at=7, length=10) + k.diamond(at=19, height=5) + k.lurker('crab', at=12),
  k.rope(24, rise=-3),
  k.run(16) + k.pickup('converter', at=4) + k.coins.block(at=8, columns=7),
  k.crumbling(7) + k.coins.line(at=3, count=14),
  k.run(16) + k.traps.spikes(at=8) + k.coins.arc(over=8),
  k.pit(4.5) + k.coins.arc(over=5.2),
  k.run(10) + k.pickup('heal', at=5) + k.lamps(),
  k.barricade(),
  k.arena([k.wave({ grunt: 2, archer: 1 }), k.wave({ hound: 2 }), k.wave({ grunt: 3, archer: 1 })]),
  k.run(18) + k.coins.highArc(over=10),
  k.goal(),
])
