// The dragon, at the top of the citadel.
local k = import 'kit/level.libsonnet';

k.level(k.places.sky(4), [
  k.run(14) + k.coins.line(at=2),
  k.spring(20, rise=2),
  k.run(8),
  k.islands(3) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27) + k.coins.arc(over=38),
  k.arena([k.wave({ assassin: 2, mage: 1 }), k.wave({ brute: 1, turret: 1, mage: 1 })], doors='Light'),
  k.run(8),
  k.shaft(),
  k.run(22) + k.traps.fire(at=9) + k.coins.arc(over=9) + k.pickup('heal', at=18) + k.lamps(),
  k.barricade(),
  k.lair('@bosses/dragon/placed', carrier='Dragon', escort=[k.wave({ grunt: 1 }, 16)]),
  k.goal(),
])
