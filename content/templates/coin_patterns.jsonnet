// What a coin chapter's flight brings in, one every half second. Each is 4 long, and comes in turned to face the hero.
local traps = import 'kit/level/traps.libsonnet';

local kinds = { o: '@pickups/silverCoin', O: '@pickups/goldCoin', '*': '@pickups/diamond', M: '@pickups/magnet', C: '@pickups/converter' };

// Rows of four, as they are seen, down to the floor.
local pattern(rows, extras=[]) = {
  components: [{ class: 'AutoDead' }],
  children: extras + [
    { copy: kinds[rows[row][column]], position: [0, 0.9 * (std.length(rows) - row), 1.1 * (3 - column) - 0.3] }
    for row in std.range(0, std.length(rows) - 1)
    for column in std.range(0, 3)
    if rows[row][column] != ' '
  ],
};

{
  gap: pattern([]),
  low: pattern(['OOOO', 'OOOO']),
  wall: pattern(['oooo', 'oOOo', 'oOOo', 'oooo']),
  up: pattern(['   O', '  OO', ' OO ', 'OO  ']),
  high: pattern(['OOOO', 'OOOO', '    ', '    ', '    ']),
  down: pattern(['O   ', 'OO  ', ' OO ', '  OO']),
  gem: pattern([' oo ', 'o* o', ' oo ', '    ', '    ']),
  magnet: pattern([' M  ']),
  converter: pattern([' C  ']),
  spikes: pattern([' OO ', 'O  O', '    ', '    '], [traps.models.spikes { position: [0, -0.1, 1.4] }]),
  mine: pattern([' OO ', 'O  O', '    ', '    '], [traps.models.mine { position: [0, -0.1, 1.4] }]),
}
