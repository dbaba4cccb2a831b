// The yeti's den, under the northern lights.
local k = import 'kit/level.libsonnet';

k.level(k.places.ice(4), [
  k.run(10) + k.coins.line(at=2),
  k.slope(16, 4) + k.coins.line(at=1, count=14),
  k.run(22) + k.traps.roller(at=15) + k.coins.arc(over=15),
  k.pit(8, rise=-4) + k.coins.highArc(over=7),
  k.arena([k.wave({ assassin: 1, shield: 2 }), k.wave({ turret: 1, mage: 1, archer: 1 })]),
  k.run(20) + k.traps.deadfall(at=13) + k.coins.arc(over=13),
  k.crumbling(8) + k.coins.line(at=3, count=16),
  k.run(8) + k.pickup('heal', at=4),
  k.barricade(),
  k.bossArena('@bosses/yeti/boss', before=[k.wave({ hound: 3 })], escort=[k.wave({ hound: 1 }, 18)]),
  k.goal(),
])
