// The stair hall: steps up to a ledge of coins and a long slope down, then a flight of stairs and arches.
local k = import 'kit/level.libsonnet';

local stairs = ['up', 'up', 'high', 'down', 'down', 'low'];
local arches = ['arch', 'silver', 'arch', 'silver', 'arch'];
local hurdle = ['low', 'gap', 'spikes', 'gap'];

k.level(k.places.vault(1), [
  k.run(18) + k.coins.line(at=3, count=10) + k.lamps(),
  k.step(1.5) + k.coins.arc(over=3),
  k.run(16) + k.ledge(at=4, length=7) + k.coins.line(at=3, count=4, metal='silver'),
  k.step(1.5) + k.coins.arc(over=3),
  k.run(10) + k.diamond(at=6),
  k.slope(18, -3) + k.coins.line(at=2, count=14),
  k.run(6),
  k.coinFlight(
    ['low', 'low', 'silver', 'silver'] + stairs + arches + ['gap'] + hurdle + stairs + ['gem', 'gap', 'magnet']
    + ['wall', 'wall', 'silver', 'wall'] + arches + hurdle + stairs + ['high', 'high', 'gap', 'gem', 'gap']
    + ['converter', 'wall', 'wall', 'wall'] + stairs + hurdle + arches + ['gem', 'gap'] + hurdle + ['low', 'low', 'low']
  ),
  k.run(20) + k.coins.block(at=4, columns=10, rows=3) + k.lamps(),
  k.goal(),
])
