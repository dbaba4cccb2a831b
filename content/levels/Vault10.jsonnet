// The great treasury: three flights, each harder than the last, and every trap of the halls between them.
local k = import 'kit/level.libsonnet';

local hurdles = ['spikes', 'gap', 'mine', 'gap'];
local beds = ['spikeBed', 'gap', 'mineField', 'gap'];
local hoard = ['tower', 'crown', 'gap', 'gem', 'gap'];
local hills = ['up', 'high', 'down', 'arch'];
local stairs = ['up', 'up', 'high', 'down', 'down'];

k.level(k.places.vault(9), [
  k.run(18) + k.coins.block(at=3, columns=12, rows=2) + k.lamps(),
  k.coinFlight(
    ['low', 'low', 'silver'] + stairs + hurdles + ['arch', 'gem', 'arch', 'gap'] + stairs + ['magnet']
    + ['wall', 'wall', 'wall'] + hurdles + hoard + stairs + ['low', 'low']
  ),
  k.run(16) + k.traps.deadfall(at=10) + k.coins.arc(over=10),
  k.elevator(4),
  k.run(14) + k.traps.topple(at=9) + k.coins.arc(over=9) + k.lamps(),
  k.spring(22, rise=-4, height=6),
  k.run(8),
  k.coinFlight(
    ['silver', 'spikes', 'gap'] + beds + hills + hurdles + hoard + ['converter', 'wall', 'wall', 'wall', 'wall']
    + beds + hills + hurdles + beds + hoard + hills + ['magnet'] + hurdles + beds + hills + ['low', 'low']
  ),
  k.run(12) + k.traps.mine(at=6) + k.coins.arc(over=6),
  k.sinking(4) + k.coins.line(at=4, count=12, height=1),
  k.islands(2) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27) + k.diamond(at=16, height=5),
  k.run(8),
  k.coinFlight(
    ['mine', 'gap'] + beds + hills + hurdles + beds + ['magnet'] + hoard + hurdles + hills + beds
    + ['wall', 'wall', 'wall', 'wall', 'gap'] + hurdles + hoard + beds + hills + hurdles + beds + hoard + hurdles + hills + ['low', 'low']
  ),
  k.run(20) + k.coins.block(at=3, columns=14, rows=3) + k.diamond(at=18, height=2.5) + k.lamps(),
  k.goal(),
])
