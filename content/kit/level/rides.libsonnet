// Sections that carry the hero. Running straight on is enough; jumping earns more.
local fx = import 'kit/effects.libsonnet';
local loot = import 'kit/level/loot.libsonnet';
local parts = import 'kit/level/parts.libsonnet';
local terrain = import 'kit/level/terrain.libsonnet';
local s = import 'kit/shapes.libsonnet';

local lead = 5;

{
  // A line over a chasm. It comes down to the hero's head at the brink, and takes them from there.
  rope(length, rise=0):: terrain.gap('Chasm', lead, length, rise) {
    local headHeight = 1.75,
    local line = [[lead - 4, 4.2], [lead - 2.5, 2.6]]
                 + [[lead - 1 + (length + 2) * t, headHeight + rise * t + 1.6 * t * t] for t in parts.spread(8)],
    local way = parts.waypoints(line),
    local mast(end, floor) = s.part('Mast', 'props/mast', [0, end[1], end[0]], [
      s.part('Pole', 'props/pole', [-1.9, floor - end[1], 0]) { scale: [1, end[1] - floor, 1] },
    ]),
    things+: [
      {
        name: 'Rope',
        components: [
          { class: 'QZ.GuideLine.RopePath', pathPointTFs: way.names, pathType: 'Linear', speed: 11 },
          s.mesh([s.tube([[0, p[1], p[0]] for p in line], [0.06], '#FFD98A') { glow: 0.6 }]),
        ],
        children: way.objects,
      },
      mast(line[0], 0),
      mast(line[std.length(line) - 1], rise),
    ] + [
      // Alternately where the hero hangs and where a jump takes them.
      { copy: '@pickups/goldCoin' } + parts.at(line[i][0] + dz, line[i][1] + if i % 3 == 2 then 1.8 else -0.8)
      for i in std.range(3, std.length(line) - 2)
      for dz in [-0.5, 0.5]
    ],
  },

  // A pad at the brink that throws the hero across, through a trail of coins.
  spring(length, rise=0, height=4)::
    local flight = [[lead - 1 + (length + 2.5) * t, (rise + 0.3) * t + height * parts.hump(t)] for t in parts.spread(7)];
    local way = parts.waypoints(flight);
    local pad = parts.trigger(way.names[0], -0.1, 0.3, 0, 3) + parts.at(flight[0][0]) + {
      components+: [
        s.mesh('props/spring'),
        { class: 'QZ.GuideLine.Spring', colliderEffectObj: '@props/bounce', colliderAC: 'prop/spring' },
      ],
      children: [fx.aura('#7CF5E4', 0.5, 8)],
    };
    terrain.gap('Chasm', lead, length, rise) {
      things+: [{
        name: 'Spring',
        components: [{ class: 'QZ.GuideLine.SpringPath', pathPointTFs: way.names, speed: 16 }],
        children: [pad] + way.objects[1:],
      }],
    } + loot.coins.trail([[p[0], p[1] + 1] for p in flight[1:]]),

  // A lift at the foot of a cliff, at most as high as two jumps, so that whoever leaps off it is not stranded.
  elevator(height=4):: parts.section(12) {
    assert height <= 4.5 : 'too high to climb without the lift',
    rise: height,
    floors: [{ from: 0, to: 4, top: 0 }, { from: 9, to: 12, top: height }],
    things: [parts.solid('Lift', 0, 5, -parts.groundDepth, 0) + parts.at(4) + {
      components+: [s.mesh('props/lift'), { class: 'grounTrap', trap_type: 'elevlatorU', R: -0.8, speed: 0.7, Diretion: [0, height, 0] }],
    }],
    heightAt(z):: if z < 9 then 0 else height,
  },
}
