// The guarded vault: through a barricade, up the well and down the rope to a flight, then past the portcullis to another.
local k = import 'kit/level.libsonnet';

local hurdles = ['spikes', 'gap', 'mine', 'gap'];
local beds = ['spikeBed', 'gap', 'mineField', 'gap'];
local hoard = ['tower', 'crown', 'gap', 'gem', 'gap'];
local hills = ['up', 'high', 'down', 'arch'];

k.level(k.places.vault(8), [
  k.run(16) + k.coins.line(at=2, count=10) + k.lamps(),
  k.barricade(),
  k.run(14) + k.traps.saw(at=8) + k.coins.arc(over=8),
  k.shaft(8),
  k.run(12) + k.ledge(at=3, length=6, height=2.8),
  k.rope(24, rise=-8),
  k.run(8),
  k.coinFlight(
    ['low', 'silver'] + hills + hurdles + beds + hoard + hills + ['magnet'] + hurdles + beds
    + ['wall', 'wall', 'wall', 'gap'] + hills + hoard + beds + hurdles + hills + ['converter']
    + ['wall', 'wall', 'wall', 'wall'] + beds + hurdles + hills + hoard + ['low', 'low']
  ),
  k.run(16) + k.traps.roller(at=12) + k.coins.arc(over=12),
  k.portcullis(),
  k.run(14) + k.traps.fire(at=8) + k.coins.arc(over=8) + k.lamps(),
  k.coinFlight(
    ['silver', 'mine', 'gap'] + beds + hills + hurdles + ['converter', 'wall', 'wall', 'wall', 'wall'] + beds
    + hoard + hills + hurdles + beds + ['high', 'high', 'gap'] + hoard + hurdles + hills + ['magnet'] + beds + hurdles + hoard + hills + beds + ['low', 'low']
  ),
  k.run(12) + k.coins.block(at=2, columns=8, rows=3),
  k.goal(),
])
