// The foot of the cliffs in the morning mist: rope bridges between the ledges, and posts that fall across the path.
local k = import 'kit/level.libsonnet';

k.level(k.places.bamboo(0), [
  k.run(20) + k.coins.line(at=2, count=10),
  k.slope(16, 3) + k.coins.line(at=1, count=14, metal='silver'),
  // The first post, where the hero sees it fall.
  k.run(24) + k.traps.topple(at=15) + k.coins.arc(over=15),
  k.rope(20, rise=1),
  k.run(16) + k.coins.line(at=2, count=6) + k.lurker('snapper', at=11),
  k.crumbling(5) + k.coins.line(at=3, count=10),
  k.run(10),
  k.arena([k.wave({ grunt: 3 }), k.wave({ grunt: 2, bomber: 1 }), k.wave({ archer: 1, bomber: 1, hound: 2 })]),
  k.run(14) + k.coins.line(at=3, count=6),
  k.step(2.2) + k.coins.arc(over=3),
  k.run(20) + k.ledge(at=2, length=8) + k.diamond(at=6, height=6.2) + k.lurker('snapper', at=16),
  k.rope(28, rise=-3),
  k.run(22) + k.traps.topple(at=9) + k.coins.arc(over=9) + k.pickup('heal', at=17),
  k.crumbling(7) + k.coins.line(at=3, count=14),
  k.run(18) + k.traps.spikes(at=9) + k.coins.arc(over=9),
  k.pit(5) + k.coins.arc(over=5.5),
  k.run(10),
  k.arena([k.wave({ bomber: 1, shield: 1, grunt: 1 }), k.wave({ grunt: 2, bomber: 2, archer: 1 })], doors='Light'),
  k.run(18) + k.coins.block(at=4, columns=8),
  k.goal(),
])
