// The engine hall: rolling drums, sinking stones and falling weights, and a long flight without rest.
local k = import 'kit/level.libsonnet';

local run = ['spikes', 'gap', 'mine', 'gap'];
local beds = ['spikeBed', 'gap', 'mineField', 'gap'];
local hills = ['up', 'high', 'down', 'arch'];
local hoard = ['tower', 'crown', 'gap', 'gem', 'gap'];

k.level(k.places.vault(6), [
  k.run(20) + k.coins.line(at=2, count=8) + k.traps.roller(at=15) + k.coins.arc(over=15) + k.lamps(),
  k.run(14) + k.coins.line(at=2, count=8, metal='silver'),
  k.sinking(4) + k.coins.line(at=4, count=12, height=1),
  k.run(16) + k.traps.deadfall(at=10) + k.coins.arc(over=10),
  k.pit(9) + k.coins.highArc(over=7.5),
  k.run(10) + k.lamps(),
  k.coinFlight(
    ['low', 'silver', 'low'] + hills + run + hills + beds + ['wall', 'wall', 'gap'] + hoard + run + ['magnet']
    + hills + beds + ['wall', 'wall', 'wall', 'silver'] + run + hills + hoard + beds + ['converter']
    + ['wall', 'wall', 'wall', 'wall', 'gap'] + run + hills + beds + hoard + run + hills + ['spikes', 'gap']
    + beds + ['high', 'high', 'high', 'gap'] + run + hoard + hills + ['magnet', 'wall', 'wall', 'wall']
    + beds + run + hills + hoard + beds + run + hills + ['low', 'low']
  ),
  k.run(16) + k.traps.topple(at=10) + k.coins.arc(over=10),
  k.run(10) + k.coins.block(at=1, columns=8, rows=3) + k.lamps(),
  k.goal(),
])
