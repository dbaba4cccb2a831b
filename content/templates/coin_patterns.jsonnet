// What a coin chapter's flight brings in, one every half second. Each is 4 long, and comes in turned to face the hero.
local traps = import 'kit/level/traps.libsonnet';

local kinds = { o: '@pickups/silverCoin', O: '@pickups/goldCoin', '*': '@pickups/diamond', M: '@pickups/magnet', C: '@pickups/converter' };

// A hazard on the floor, `at` along the pattern.
local on(trap, at) = traps.models[trap] { position: [0, -0.1, at] };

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

// Over a hazard, coins in the arc of one jump.
local hurdle = [' OO ', 'O  O', '    ', '    '];

{
  gap: pattern([]),
  low: pattern(['OOOO', 'OOOO']),
  silver: pattern(['oooo']),
  wall: pattern(['oooo', 'oOOo', 'oOOo', 'oooo']),
  up: pattern(['   O', '  OO', ' OO ', 'OO  ']),
  high: pattern(['OOOO', 'OOOO', '    ', '    ', '    ']),
  down: pattern(['O   ', 'OO  ', ' OO ', '  OO']),
  // Caught by running under it or by jumping through it.
  arch: pattern([' OO ', 'O  O', 'O  O']),
  // The top of it only at the height of two jumps.
  tower: pattern([' OO ', ' oo ', ' oo ', ' oo ', ' OO ']),
  gem: pattern([' oo ', 'o* o', ' oo ', '    ', '    ']),
  // A diamond at the height of two jumps.
  crown: pattern(['O*O ', ' O  ', '    ', '    ', '    ', '    ']),
  magnet: pattern([' M  ']),
  converter: pattern([' C  ']),
  spikes: pattern(hurdle, [on('spikes', 1.4)]),
  mine: pattern(hurdle, [on('mine', 1.4)]),
  // Two hazards a jump apart, with the coins over both.
  spikeBed: pattern(['OOOO', '    ', '    ', '    '], [on('spikes', 0.3), on('spikes', 2.5)]),
  mineField: pattern(['oOOo', '    ', '    ', '    '], [on('mine', 0.3), on('mine', 2.5)]),
}
