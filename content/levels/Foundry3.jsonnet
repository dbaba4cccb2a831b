// The gear halls: locked hall after locked hall, with weights that drop from the gantries and islands in the molten iron.
local k = import 'kit/level.libsonnet';

k.level(k.places.foundry(2), [
  k.run(22) + k.coins.line(at=2, count=8) + k.traps.saw(at=16) + k.coins.arc(over=16) + k.lamps(),
  k.barricade(),
  k.run(24) + k.traps.deadfall(at=16) + k.coins.arc(over=16) + k.lurker('crab', at=21),
  k.arena([k.wave({ turret: 1, grunt: 2 }), k.wave({ shield: 2, archer: 1 })]),
  k.run(10) + k.coins.line(at=2, count=6),
  k.islands(3) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27) + k.coins.arc(over=38)
  + k.diamond(at=21.5, height=3.2),
  k.run(24) + k.traps.saw(at=6) + k.coins.arc(over=6) + k.traps.deadfall(at=18) + k.coins.arc(over=18),
  k.portcullis(),
  k.arena([k.wave({ bomber: 2, hound: 1 }), k.wave({ brute: 1, turret: 1 }), k.wave({ assassin: 1, mage: 1 })], doors='Light'),
  k.run(14) + k.pickup('heal', at=4) + k.coins.block(at=7, columns=6),
  k.step(2.2) + k.coins.arc(over=3),
  k.run(20) + k.traps.fire(at=7) + k.coins.arc(over=7) + k.traps.saw(at=14) + k.coins.arc(over=14),
  k.crumbling(7) + k.coins.line(at=3, count=14),
  k.run(22) + k.traps.roller(at=16) + k.coins.arc(over=16) + k.lurker('snapper', at=7),
  k.step(-2.2) + k.coins.arc(over=3),
  k.run(24) + k.ledge(at=3, length=8) + k.pickup('bomb', at=7) + k.traps.mine(at=17) + k.coins.arc(over=17),
  k.barricade(),
  k.arena([k.wave({ spider: 2, grunt: 1 }), k.wave({ brute: 1, archer: 2 }), k.wave({ brute: 1, shield: 1, turret: 1 })]),
  k.run(18) + k.pickup('magnet', at=3) + k.coins.block(at=7, columns=9, rows=4),
  k.rope(24, rise=2),
  k.run(18) + k.traps.saw(at=8) + k.coins.arc(over=8) + k.coins.line(at=12, count=5),
  k.slope(12, -2) + k.coins.line(at=1, count=10, metal='silver'),
  k.run(12) + k.coins.highArc(over=6) + k.diamond(at=6, height=6.2),
  k.goal(),
])
