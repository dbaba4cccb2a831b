// The spring hall: up by lift, past the braziers, over the drop on a spring, and a flight through mine fields.
local k = import 'kit/level.libsonnet';

local fields = ['silver', 'gap', 'mineField', 'gap'];
local hills = ['up', 'high', 'down', 'low'];
local rings = ['arch', 'gem', 'arch', 'gap'];

k.level(k.places.vault(5), [
  k.run(16) + k.coins.line(at=2, count=10) + k.lamps(),
  k.elevator(4),
  k.run(14) + k.traps.fire(at=8) + k.coins.arc(over=8),
  k.spring(22, rise=-4, height=6),
  k.run(10) + k.coins.line(at=2, count=6, metal='silver'),
  k.coinFlight(
    ['low', 'low', 'silver'] + hills + fields + ['wall', 'wall', 'gap'] + rings + ['spikes', 'gap', 'mine', 'gap']
    + hills + ['magnet'] + fields + ['tower', 'crown', 'gap'] + hills + ['spikeBed', 'gap', 'silver'] + fields
    + ['converter', 'wall', 'wall', 'wall', 'wall'] + rings + hills + ['mine', 'gap', 'spikes', 'gap'] + fields
    + hills + ['high', 'high', 'gap'] + rings + fields + ['tower', 'low', 'tower', 'gap'] + hills + ['magnet']
    + ['wall', 'wall', 'wall'] + fields + ['mine', 'gap', 'spikes', 'gap'] + rings + hills + fields + ['tower', 'crown', 'gap']
    + hills + ['low', 'low']
  ),
  k.run(14) + k.traps.fire(at=7) + k.coins.arc(over=7),
  k.run(16) + k.ledge(at=4, length=8) + k.coins.line(at=3, count=10, metal='silver'),
  k.spring(20, height=5),
  k.elevator(3),
  k.run(12) + k.diamond(at=6, height=3) + k.coins.line(at=1, count=10) + k.lamps(),
  k.goal(),
])
