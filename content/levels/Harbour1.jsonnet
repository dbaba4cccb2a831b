// The quays: how to strike and to jump, and a first fight.
local k = import 'kit/level.libsonnet';

k.level(k.places.harbour(0), [
  k.run(22) + k.coins.line(at=4, count=12, metal='silver') + k.lamps(),
  // The jump button is dead until the second lesson.
  k.run(30) + k.lesson(0, at=4) + k.lurker('crab', at=7.5) + k.coins.line(at=14, count=10),
  k.pit(3.5) + k.lesson(1, at=1.2) + k.coins.arc(over=4.6),
  k.run(24) + k.lesson(2, at=6) + k.coins.highArc(over=14) + k.diamond(at=14, height=6.2),
  k.step(1.5) + k.coins.arc(over=3),
  k.run(20) + k.coins.line(at=2, count=6) + k.lurker('crab', at=14) + k.lamps(),
  k.pit(4) + k.coins.arc(over=5),
  k.run(10) + k.coins.line(at=2, count=6),
  k.slope(12, -1.5) + k.coins.line(at=1, count=10, metal='silver'),
  k.run(6),
  k.barricade(),
  k.arena([k.wave({ grunt: 2 }), k.wave({ grunt: 3 }), k.wave({ grunt: 3 })]),
  k.run(26) + k.pickup('magnet', at=5) + k.coins.block(at=11, columns=10, rows=4) + k.lamps(),
  k.run(20) + k.traps.spikes(at=9) + k.coins.arc(over=9),
  k.run(24) + k.ledge(at=6, length=9) + k.coins.line(at=6, count=9, metal='silver') + k.lurker('crab', at=21),
  k.pit(4) + k.coins.arc(over=5),
  k.run(10) + k.coins.line(at=2, count=7),
  k.spring(16),
  k.run(12) + k.coins.line(at=2, count=9),
  k.goal(),
])
