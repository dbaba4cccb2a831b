// The slag yards under the volcano: the first saws, bridges over the lava, and a brute to end the second fight.
local k = import 'kit/level.libsonnet';

k.level(k.places.foundry(0), [
  k.run(26) + k.coins.line(at=2, count=10) + k.traps.saw(at=19) + k.coins.arc(over=19) + k.lamps(),
  k.run(22) + k.traps.saw(at=6) + k.coins.arc(over=6) + k.traps.saw(at=15) + k.coins.arc(over=15),
  k.crumbling(6) + k.coins.line(at=3, count=12),
  k.run(18) + k.traps.fire(at=8) + k.coins.arc(over=8) + k.lurker('crab', at=14),
  k.barricade(),
  k.arena([k.wave({ grunt: 3 }), k.wave({ shield: 1, archer: 2 }), k.wave({ hound: 2, grunt: 2 })]),
  k.run(14) + k.pickup('heal', at=4) + k.coins.line(at=7, count=6),
  k.elevator(4) + k.coins.line(at=1, count=3, metal='silver'),
  k.run(34) + k.lurker('snapper', at=5) + k.ledge(at=10, length=9) + k.diamond(at=14.5, height=6.4)
  + k.traps.saw(at=25) + k.coins.arc(over=25) + k.traps.fire(at=31) + k.coins.arc(over=31),
  k.crumbling(5) + k.coins.line(at=3, count=10),
  k.run(12) + k.coins.line(at=2, count=8),
  k.slope(16, -4) + k.coins.line(at=1, count=14, metal='silver'),
  k.run(24) + k.traps.saw(at=7) + k.coins.arc(over=7) + k.traps.mine(at=15) + k.coins.arc(over=15) + k.lamps(),
  k.pit(5) + k.coins.arc(over=5.5),
  k.run(20) + k.traps.fire(at=5) + k.coins.arc(over=5) + k.traps.saw(at=13) + k.coins.arc(over=13),
  k.rope(24, rise=-2),
  k.run(10) + k.pickup('heal', at=5),
  k.portcullis(),
  k.arena([k.wave({ grunt: 2, shield: 1 }), k.wave({ archer: 2, hound: 1 }), k.wave({ brute: 1, grunt: 1 })]),
  k.run(18) + k.pickup('magnet', at=3) + k.coins.block(at=7, columns=9),
  k.step(2) + k.coins.arc(over=3),
  k.run(24) + k.traps.fire(at=6) + k.coins.arc(over=6) + k.traps.saw(at=14) + k.coins.arc(over=14) + k.lurker('crab', at=20) + k.lamps(),
  k.crumbling(4) + k.coins.line(at=3, count=8),
  k.run(8),
  k.spring(20),
  k.run(22) + k.traps.saw(at=8) + k.coins.arc(over=8) + k.coins.highArc(over=17) + k.diamond(at=17, height=6.2),
  k.goal(),
])
