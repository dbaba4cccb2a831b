// The well: a first flight, a climb by wall jumps to the upper hall, and a second flight from there.
local k = import 'kit/level.libsonnet';

local stairs = ['up', 'up', 'high', 'down', 'down'];
local hurdles = ['spikes', 'gap', 'silver', 'mine', 'gap'];

k.level(k.places.vault(4), [
  k.run(14) + k.coins.line(at=2, count=8) + k.lamps(),
  k.coinFlight(
    ['low', 'low', 'silver'] + stairs + hurdles + ['arch', 'silver', 'arch', 'gap', 'gem', 'gap'] + stairs
    + ['magnet', 'wall', 'wall', 'wall'] + hurdles + ['tower', 'low', 'tower'] + stairs + ['low', 'low']
  ),
  k.run(12) + k.coins.line(at=2, count=5),
  k.shaft(8),
  k.run(16) + k.traps.saw(at=8) + k.coins.arc(over=8) + k.lamps(),
  k.slope(20, -5) + k.coins.line(at=2, count=16, metal='silver'),
  k.run(8),
  k.coinFlight(
    ['low', 'silver', 'spikeBed', 'gap'] + stairs + ['crown', 'gap'] + hurdles + ['converter', 'wall', 'wall', 'wall']
    + ['silver', 'spikeBed', 'gap'] + stairs + ['high', 'high', 'gap', 'gem', 'gap'] + hurdles + stairs
    + ['tower', 'crown', 'gap'] + hurdles + ['arch', 'silver', 'arch', 'gap'] + stairs + ['low', 'low']
  ),
  k.run(12) + k.coins.block(at=2, columns=8, rows=3),
  k.goal(),
])
