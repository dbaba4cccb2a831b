// The snowfield: weights that drop from the crags, the first doors of the Legion, and a cannon that guards them.
local k = import 'kit/level.libsonnet';

k.level(k.places.ice(0), [
  k.run(24) + k.coins.line(at=2, count=6) + k.traps.deadfall(at=16) + k.coins.arc(over=16),
  k.step(2.2) + k.coins.arc(over=3),
  k.run(20) + k.ledge(at=4, length=9, height=2.8) + k.lurker('urchin', at=16) + k.coins.arc(over=16),
  k.step(-2.2) + k.coins.line(at=1, count=5),
  k.run(10) + k.pickup('heal', at=5),
  k.barricade(),
  k.arena([k.wave({ grunt: 2, archer: 1 }), k.wave({ turret: 1, grunt: 1 }), k.wave({ hound: 2, shield: 1 })]),
  k.run(22) + k.traps.deadfall(at=16) + k.coins.arc(over=16),
  k.pit(5) + k.coins.arc(over=5.5),
  k.run(10) + k.coins.line(at=2, count=6),
  k.shaft(),
  k.run(16) + k.traps.spikes(at=8) + k.coins.arc(over=8) + k.diamond(at=13, height=4.4),
  k.crumbling(6) + k.coins.line(at=3, count=12),
  k.run(10) + k.coins.line(at=2, count=6),
  k.slope(32, -8) + k.coins.line(at=2, count=28, metal='silver'),
  k.run(12) + k.pickup('bomb', at=6),
  k.portcullis(),
  k.arena([k.wave({ turret: 1, archer: 1 }), k.wave({ grunt: 2, bomber: 1 }), k.wave({ turret: 1, mage: 1, hound: 1 })], doors='Light'),
  k.run(18) + k.coins.highArc(over=9) + k.diamond(at=9, height=6.2),
  k.goal(),
])
