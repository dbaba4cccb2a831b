// The serpent, fought on the run above the dunes by night.
local k = import 'kit/level.libsonnet';

k.level(k.places.desert(4), [
  k.run(22) + k.coins.line(at=2) + k.traps.roller(at=16) + k.coins.arc(over=16),
  k.sinking(4) + k.coins.line(at=3, count=12),
  k.portcullis(),
  k.arena([k.wave({ spider: 2, archer: 1 }), k.wave({ mage: 1, grunt: 3 })]),
  k.run(20) + k.traps.fire(at=11) + k.coins.arc(over=11) + k.pickup('heal', at=18),
  k.flight(
    [k.flyWave({ raider: 1 }), k.flyWave({ gunner: 1, wasp: 1 }), k.flyWave({ diver: 1, bat: 1 }), k.flyWave({ roller: 1, wasp: 1 })],
    boss='@bosses/serpent/boss',
    escort=[k.flyWave({ bat: 1 }, 8)],
  ),
  k.goal(),
])
