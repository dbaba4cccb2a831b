// The colossus, asleep in its furnace hall.
local k = import 'kit/level.libsonnet';

k.level(k.places.foundry(4), [
  k.run(20) + k.coins.line(at=2) + k.traps.fire(at=15) + k.coins.arc(over=15),
  k.elevator(),
  k.run(26) + k.traps.saw(at=9) + k.coins.arc(over=9) + k.traps.fire(at=21) + k.coins.arc(over=21),
  k.arena([k.wave({ turret: 1, spider: 2 }), k.wave({ brute: 1, bomber: 2 })], doors='Light'),
  k.run(6),
  k.rope(26, rise=-4),
  k.run(10) + k.pickup('heal', at=5),
  k.portcullis(),
  // Heals behind the colossus, for whoever gets past its fists.
  k.lair('@bosses/colossus/placed', at=17, escort=[k.wave({ grunt: 1 }, 20)]) + k.pickup('heal', at=25) + k.pickup('heal', at=29),
  k.goal(),
])
