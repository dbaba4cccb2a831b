// The rope hall: across the chasms by rope and by a rotten bridge, and a flight of mines and crowns.
local k = import 'kit/level.libsonnet';

local crowns = ['silver', 'tower', 'crown', 'gap'];
local mines = ['low', 'gap', 'mine', 'gap', 'silver', 'gap', 'mine', 'gap'];
local hills = ['up', 'high', 'down', 'arch'];

k.level(k.places.vault(3), [
  k.run(18) + k.coins.block(at=3, columns=9, rows=2) + k.lamps(),
  k.rope(24),
  k.run(14) + k.traps.spikes(at=7) + k.coins.arc(over=7),
  k.crumbling(5) + k.coins.line(at=4, count=10, height=1),
  k.run(12) + k.coins.line(at=2, count=6) + k.lamps(),
  k.coinFlight(
    ['low', 'low', 'silver', 'silver'] + hills + mines + crowns + ['wall', 'wall', 'gap'] + hills + ['magnet']
    + ['spikes', 'gap', 'low', 'spikeBed', 'gap'] + crowns + hills + mines + ['converter', 'wall', 'wall', 'wall', 'gap']
    + hills + crowns + ['arch', 'arch', 'gap', 'spikes', 'gap'] + mines + hills + ['gem', 'gap', 'magnet']
    + ['wall', 'wall', 'silver', 'wall'] + mines + crowns + hills + ['spikeBed', 'gap', 'low', 'low']
  ),
  k.run(12) + k.coins.line(at=2, count=6, metal='silver'),
  k.rope(22, rise=2),
  k.run(16) + k.ledge(at=4, length=8) + k.coins.line(at=4, count=8, metal='silver'),
  k.goal(),
])
