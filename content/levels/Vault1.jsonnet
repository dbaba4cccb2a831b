// The first coin chapter: a level hall, and a flight of gentle hills with two hurdles in it.
local k = import 'kit/level.libsonnet';

local hill = ['up', 'high', 'down', 'low'];
local hurdle(kind) = ['low', 'gap', kind, 'gap'];

k.level(k.places.vault(0), [
  k.run(20) + k.coins.block(at=4, columns=12, rows=2) + k.lamps(),
  k.run(16) + k.coins.line(at=2, count=6) + k.coins.arc(over=12) + k.lamps(),
  k.coinFlight(
    ['low', 'low', 'low', 'silver', 'silver'] + hill + hill + hurdle('spikes') + ['wall', 'gap', 'gem', 'gap']
    + ['magnet', 'wall', 'wall', 'high', 'high', 'wall', 'low'] + hill + hurdle('mine') + hill + ['arch', 'gap', 'arch']
    + hurdle('spikes') + ['converter', 'wall', 'wall', 'wall', 'gap', 'gem', 'gap'] + hill + hill + ['silver', 'silver'] + hurdle('spikes') + hill + ['low', 'low']
  ),
  k.run(16) + k.coins.highArc(over=7),
  k.pit(5) + k.coins.arc(over=5.5),
  k.run(12) + k.coins.line(at=2, count=8, metal='silver'),
  k.run(14) + k.coins.line(at=1, count=10, metal='silver') + k.lamps(),
  k.goal(),
])
