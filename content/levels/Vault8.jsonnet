// The twin vaults: a flight over each, and between them a spring, a trap plate and a bridge that falls away.
local k = import 'kit/level.libsonnet';

local hurdles = ['mine', 'gap', 'spikes', 'gap'];
local beds = ['mineField', 'gap', 'silver', 'spikeBed', 'gap'];
local stairs = ['up', 'up', 'high', 'down', 'down'];

k.level(k.places.vault(7), [
  k.run(14) + k.coins.line(at=2, count=8) + k.lamps(),
  k.islands(2) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27),
  k.run(8),
  k.coinFlight(
    ['low', 'low', 'silver'] + stairs + hurdles + ['arch', 'gem', 'arch', 'gap'] + beds + stairs + ['magnet']
    + ['wall', 'wall', 'wall'] + hurdles + ['tower', 'crown', 'gap'] + beds + stairs + hurdles + beds + ['arch', 'silver', 'arch', 'gap'] + stairs
    + ['low', 'low']
  ),
  k.run(12) + k.coins.line(at=2, count=6, metal='silver'),
  k.spring(24, height=7),
  k.run(14) + k.traps.ambush(at=8) + k.coins.arc(over=8),
  k.crumbling(6) + k.coins.line(at=4, count=12, height=1),
  k.run(10) + k.lamps(),
  k.coinFlight(
    ['silver', 'spikes', 'gap'] + beds + stairs + hurdles + ['converter', 'wall', 'wall', 'wall', 'wall'] + beds
    + ['tower', 'crown', 'gap', 'gem', 'gap'] + stairs + hurdles + beds + ['high', 'high', 'gap'] + hurdles + stairs
    + ['magnet', 'wall', 'wall', 'wall'] + beds + hurdles + stairs + ['tower', 'crown', 'gap'] + hurdles + ['gem', 'gap', 'tower', 'crown', 'gap'] + ['low', 'low']
  ),
  k.run(14) + k.coins.block(at=2, columns=10, rows=3),
  k.goal(),
])
