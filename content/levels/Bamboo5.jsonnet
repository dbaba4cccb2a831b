// The mantis on the summit.
local k = import 'kit/level.libsonnet';

k.level(k.places.bamboo(4), [
  k.run(20) + k.coins.line(at=2) + k.traps.topple(at=16) + k.coins.arc(over=16),
  k.shaft(),
  k.run(16) + k.lurker('snapper', at=10) + k.lamps(),
  k.crumbling(6) + k.coins.line(at=3, count=12),
  k.run(8),
  k.islands(2) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27) + k.diamond(at=16, height=5.4),
  k.arena([k.wave({ hound: 3 }), k.wave({ bomber: 1, spider: 1, shield: 1 })]),
  k.run(8),
  k.rope(28, rise=-4),
  k.run(22) + k.traps.ambush(at=11) + k.coins.arc(over=11) + k.pickup('heal', at=19),
  k.bossArena('@bosses/mantis/boss', escort=[k.wave({ hound: 1 }, 20)]),
  k.goal(),
])
