// The dunes at noon: long slopes of sand, stones that sink under the hero, and the first braziers of the Legion.
local k = import 'kit/level.libsonnet';

k.level(k.places.desert(0), [
  k.run(22) + k.coins.line(at=3, count=9, metal='silver') + k.lurker('snapper', at=17) + k.coins.arc(over=17),
  k.slope(32, 6) + k.coins.line(at=2, count=28),
  k.run(16) + k.traps.fire(at=8) + k.coins.arc(over=8),
  k.slope(28, -6) + k.coins.line(at=2, count=24, metal='silver'),
  k.run(10) + k.coins.line(at=2, count=6),
  k.sinking(3) + k.coins.line(at=3, count=9),
  k.run(10) + k.pickup('heal', at=5),
  k.arena([k.wave({ grunt: 3, archer: 1 }), k.wave({ hound: 2, grunt: 2 }), k.wave({ shield: 1, archer: 2, grunt: 1 })]),
  k.run(16) + k.coins.block(at=4, columns=8),
  k.pit(5) + k.coins.arc(over=5.5),
  k.run(22) + k.traps.fire(at=6) + k.coins.arc(over=6) + k.lurker('urchin', at=16) + k.coins.arc(over=16),
  k.sinking(5) + k.coins.line(at=3, count=15) + k.diamond(at=10.5, height=4.6),
  k.run(8),
  k.step(2.2) + k.coins.arc(over=3),
  k.run(24) + k.ledge(at=5, length=10) + k.coins.line(at=5, count=10, metal='silver') + k.lurker('snapper', at=20),
  k.slope(36, 7) + k.coins.line(at=2, count=32),
  k.run(12) + k.coins.line(at=2, count=6),
  k.spring(20, rise=-9.2, height=5),
  k.run(14) + k.pickup('magnet', at=5),
  k.portcullis(),
  k.arena([k.wave({ grunt: 2, bomber: 1 }), k.wave({ mage: 1, grunt: 2 }), k.wave({ hound: 2, archer: 1, spider: 1 })], doors='Light'),
  k.run(20) + k.coins.highArc(over=10) + k.diamond(at=10, height=6.2),
  k.goal(),
])
