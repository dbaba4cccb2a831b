// The sunken hall: pits and islands on foot, and a flight of towers and beds of spikes.
local k = import 'kit/level.libsonnet';

local towers = ['low', 'tower', 'gap', 'tower', 'low'];
local beds = ['silver', 'gap', 'spikeBed', 'gap'];
local waves = ['up', 'down', 'up', 'down', 'low'];

k.level(k.places.vault(2), [
  k.run(16) + k.coins.line(at=2, count=8) + k.lamps(),
  k.pit(5) + k.coins.arc(over=5.5),
  k.run(12) + k.coins.line(at=3, count=6, metal='silver'),
  k.islands(3) + k.coins.arc(over=5) + k.coins.arc(over=16) + k.coins.arc(over=27) + k.diamond(at=38, height=3),
  k.run(12) + k.coins.line(at=2, count=6),
  k.pit(9) + k.coins.highArc(over=7.5),
  k.run(8),
  k.coinFlight(
    ['low', 'low', 'silver'] + waves + towers + beds + ['wall', 'wall', 'gap', 'gem', 'gap'] + waves
    + ['magnet'] + towers + ['high', 'high', 'high'] + beds + ['arch', 'silver', 'arch', 'gap'] + towers
    + ['low', 'gap', 'mine', 'gap'] + waves + ['converter', 'wall', 'wall', 'wall', 'silver', 'wall'] + beds
    + ['gem', 'gap'] + towers + beds + waves + ['low', 'low']
  ),
  k.run(14) + k.coins.block(at=3, columns=8, rows=3),
  k.pit(5) + k.coins.arc(over=5.5),
  k.run(12) + k.coins.line(at=1, count=9, metal='silver') + k.lamps(),
  k.goal(),
])
