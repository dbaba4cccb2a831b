// Every ride, door and trap of the kit, for the tests.
local k = import 'kit/level.libsonnet';

k.level(k.places.bamboo(0), [
  k.rope(20),
  k.spring(16, rise=2),
  k.slope(10, -2),
  k.crumbling(4),
  k.sinking(3),
  k.portcullis(),
  k.barricade(),
  k.slope(8, 2),
  k.elevator(),
  k.step(-6),
  k.run(6),
  k.pit(5),
  k.shaft(),
  k.step(-8),
] + [
  k.run(16) + k.traps[kind](at=12)
  for kind in ['spikes', 'mine', 'ambush', 'saw', 'fire', 'roller', 'deadfall', 'topple']
] + [k.goal()])
