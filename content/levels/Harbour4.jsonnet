// The slipways at sunset: up over the hulls on the stocks and down to the quay, with the captain's crew in the way.
local k = import 'kit/level.libsonnet';

k.level(k.places.harbour(3), [
  k.run(18) + k.coins.line(at=2, count=8) + k.lamps(),
  k.step(2.2) + k.coins.arc(over=3),
  k.run(22) + k.traps.mine(at=6) + k.coins.arc(over=6) + k.lurker('urchin', at=15) + k.coins.arc(over=15),
  k.pit(5) + k.coins.arc(over=5.5),
  k.run(12) + k.coins.line(at=2, count=6),
  // On to the deck of the hull on the stocks.
  k.elevator(),
  k.run(26) + k.ledge(at=5, length=8) + k.diamond(at=9, height=6.2) + k.traps.spikes(at=19) + k.coins.arc(over=19),
  k.run(6),
  k.arena([k.wave({ grunt: 2, shield: 1 }), k.wave({ hound: 2, archer: 1 }), k.wave({ shield: 1, hound: 1, archer: 1 })]),
  k.run(12) + k.pickup('heal', at=4) + k.coins.line(at=6, count=6),
  k.crumbling(6) + k.coins.line(at=3, count=12),
  k.run(22) + k.traps.roller(at=15) + k.coins.arc(over=15),
  // Down the slipway to the water.
  k.slope(24, -6) + k.coins.line(at=1, count=22, metal='silver'),
  k.pit(9) + k.coins.highArc(over=7.5),
  k.run(18) + k.lurker('crab', at=5) + k.traps.spikes(at=12) + k.coins.arc(over=12),
  k.islands(3) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27) + k.coins.arc(over=38),
  k.run(10) + k.pickup('bomb', at=5),
  k.barricade(),
  k.arena([k.wave({ grunt: 3, archer: 1 }), k.wave({ shield: 2, hound: 1 }), k.wave({ grunt: 2, hound: 2, archer: 1 })]),
  k.run(14) + k.coins.block(at=3, columns=8) + k.lamps(),
  // Across the harbour's mouth to the captain's wharf.
  k.spring(24, rise=2, height=5),
  k.run(16) + k.lurker('urchin', at=8) + k.coins.arc(over=8),
  k.goal(),
])
