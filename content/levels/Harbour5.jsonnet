// The captain's wharf.
local k = import 'kit/level.libsonnet';

k.level(k.places.harbour(4), [
  k.run(20) + k.coins.line(at=2) + k.traps.mine(at=15) + k.coins.arc(over=15) + k.lamps(),
  k.rope(22),
  k.run(20) + k.lurker('crab', at=5) + k.traps.roller(at=14) + k.coins.arc(over=14) + k.lamps(),
  k.crumbling(6) + k.coins.line(at=3, count=12),
  k.arena([k.wave({ grunt: 2, archer: 2 }), k.wave({ shield: 1, hound: 2 })]),
  k.run(14) + k.coins.block(at=4, columns=8) + k.diamond(at=11, height=5),
  k.spring(18),
  k.run(10) + k.pickup('heal', at=5),
  k.barricade(),
  k.bossArena('@bosses/captain/boss', before=[k.wave({ grunt: 3 })], escort=[k.wave({ grunt: 1 }, 18)]),
  k.goal(),
])
