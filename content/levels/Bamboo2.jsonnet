// The falls in the bright of the day: up the cliff by the water, and back down among plates that hide spikes.
local k = import 'kit/level.libsonnet';

k.level(k.places.bamboo(1), [
  k.run(20) + k.coins.line(at=2, count=8) + k.traps.ambush(at=15) + k.coins.arc(over=15),
  k.pit(5) + k.coins.arc(over=5.5),
  k.run(16) + k.lurker('snapper', at=9) + k.coins.line(at=11, count=4),
  k.shaft(),
  k.run(14) + k.coins.line(at=2, count=8),
  // The long bridge along the top of the falls.
  k.crumbling(8) + k.coins.line(at=3, count=16),
  k.run(10) + k.pickup('magnet', at=4),
  k.arena([k.wave({ grunt: 2, spider: 1 }), k.wave({ spider: 1, archer: 2, grunt: 1 }), k.wave({ bomber: 1, spider: 1, hound: 2 })], doors='Light'),
  k.run(14) + k.pickup('heal', at=4) + k.coins.line(at=7, count=5),
  k.rope(30, rise=-6),
  k.run(24) + k.traps.ambush(at=6) + k.coins.arc(over=6) + k.traps.topple(at=18) + k.coins.arc(over=18),
  k.islands(2) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27) + k.diamond(at=16, height=5.4),
  k.run(14) + k.lurker('urchin', at=7) + k.coins.arc(over=7),
  k.slope(12, -2) + k.coins.line(at=1, count=10, metal='silver'),
  k.run(6),
  k.barricade(),
  k.arena([k.wave({ spider: 2, grunt: 1 }), k.wave({ shield: 1, spider: 1, bomber: 1, hound: 1 })]),
  k.run(18) + k.coins.block(at=4, columns=8),
  k.goal(),
])
