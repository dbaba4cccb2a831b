// The first coin chapter.
local k = import 'kit/level.libsonnet';

local hill = ['up', 'high', 'down', 'low'];
local hurdle(kind) = ['low', 'gap', kind, 'gap'];

k.level(k.places.vault(0), [
  k.run(20) + k.coins.block(at=4, columns=12, rows=2) + k.lamps(),
  k.coinFlight(
    ['low', 'low', 'low'] + hill + hill + hurdle('spikes') + ['wall', 'gap', 'gem', 'gap']
    + ['magnet', 'wall', 'wall', 'high', 'high', 'wall', 'low'] + hill + hurdle('mine') + hill + hurdle('spikes')
    + ['converter', 'wall', 'wall', 'wall', 'gap', 'gem', 'gap'] + hill + ['low', 'low']
  ),
  k.run(16) + k.coins.highArc(over=7),
  k.goal(),
])
