// Mix-ins that put things to collect, or to strike down, into a section. `at` counts from the section's start.
local parts = import 'kit/level/parts.libsonnet';

local chestHeight = 1;
local placed(template, z, y, more={}) = { things+: [more { copy: template } + parts.at(z, self.heightAt(z) + y)] };
local coinsAt(points, metal) = {
  things+: [{ copy: '@pickups/' + metal + 'Coin' } + parts.at(p[0], self.heightAt(p[0]) + chestHeight + p[1]) for p in points],
};

{
  coins: {
    line(at, count=8, height=0, metal='gold'):: coinsAt([[at + i, height] for i in std.range(0, count - 1)], metal),
    block(at, columns=5, rows=3, metal='silver')::
      coinsAt([[at + column, 0.9 * row] for column in std.range(0, columns - 1) for row in std.range(0, rows - 1)], metal),
    // Along a jump whose top is at `over`.
    arc(over, metal='gold'):: coinsAt([[over + 6.4 * (t - 0.5), 2.7 * parts.hump(t)] for t in parts.spread(7)], metal),
    // Along a double jump.
    highArc(over, metal='gold'):: coinsAt([[over + 11 * (t - 0.5), 4.4 * parts.hump(t)] for t in parts.spread(11)], metal),

    // Dropped one by one, ahead of the hero, along a curve through [z, y] points.
    trail(points, metal='gold'):: {
      local way = parts.waypoints(points),
      things+: [{
        name: 'CoinTrail',
        components: [{
          class: 'QZ.GuideLine.CoinSpawnPath',
          pathPointTFs: way.names,
          speed: 14,
          CoinObj: '@pickups/' + metal + 'Coin',
          CoinSpawnCd: 0.08,
        }],
        children: way.objects,
      }],
    },
  },

  diamond(at, height=3.6):: placed('@pickups/diamond', at, height),
  // shield, bomb, converter, heal or magnet.
  pickup(kind, at, height=1.1):: placed('@pickups/' + kind, at, height),
  // An enemy that stands in the way: crab, snapper or urchin.
  lurker(kind, at)::
    placed('@enemies/scene/' + kind, at, if kind == 'urchin' then 1.5 else 0, { rotation: [0, 180, 0] }),
}
