// The boss of the ice caves: an ape that rolls boulders, shakes icicles from the roof, and leaps to wherever the hero is.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').yeti;

local fur = '#4A5878';
local mane = '#A6B4D0';
local ice = '#8FE0F8';
local shard(radius, height, at, turn) = s.cone(radius, height, '#4C9CD0', at) { top: '#E0FAFF', turn: turn, sides: 4, glow: 0.4 };
local armour = {
  head: [
    s.sphere([0.27, 0.27, 0.28], mane, [0, 0.08, 0.16]) { sides: 6, rough: 0.03 },
    s.box([0.3, 0.28, 0.24], f.soot, [0, 0.04, 0.35]) { bevel: 0.05 },
    s.box([0.32, 0.05, 0.12], f.heat, [0, 0.12, 0.42]) { turn: [14, 0, 0] } + f.lit,
    s.box([0.12, 0.13, 0.08], f.ember, [0, 0.03, 0.49]) { glow: 0.5 },
    s.tube([[0.13, -0.08, 0.42], [0.17, -0.02, 0.56], [0.16, 0.16, 0.6]], [0.05, 0.04, 0], f.bone) { sides: 4 } + f.both,
    s.tube([[0.18, 0.24, 0.18], [0.32, 0.42, 0], [0.38, 0.24, -0.14], [0.4, 0.06, 0.08]], [0.1, 0.08, 0.02], f.brass) { sides: 5 } + f.both,
  ],
  chest: [
    s.sphere([0.52, 0.44, 0.44], fur, [0, 0.22, -0.04]) { top: mane, rough: 0.05 },
    shard(0.14, 0.7, [0, 0.6, -0.42], [-40, 0, 0]),
    shard(0.11, 0.55, [0.26, 0.4, -0.46], [-60, 0, -20]) + f.both,
    shard(0.1, 0.45, [0, 0.12, -0.6], [-90, 0, 0]),
  ],
  waist: [s.sphere([0.36, 0.28, 0.32], fur, [0, 0.04, 0]) { sides: 6 }],
  hips: [s.sphere([0.36, 0.22, 0.3], f.soot, [0, -0.04, 0]) { sides: 6, rough: 0.03 }],
  arm: [s.sphere([0.22, 0.34, 0.24], fur, [0, -0.14, 0]) { top: mane, sides: 6, rough: 0.04 }],
  forearm: [s.cylinder(0.22, 0.46, mane, [0, -0.2, 0]) { top: fur, taper: [0.7, 0.7], sides: 6, rough: 0.03 }, s.cylinder(0.225, 0.05, f.ember, [0, -0.36, 0]) { sides: 6, glow: 0.6 }],
  hand: [s.box([0.3, 0.3, 0.32], f.soot) { bevel: 0.08 }],
  thigh: [s.sphere([0.19, 0.26, 0.22], fur, [0, -0.12, 0]) { sides: 6 }],
  shin: [s.cylinder(0.17, 0.32, mane, [0, -0.14, 0]) { top: fur, taper: [0.8, 0.8], sides: 6 }],
  foot: [s.box([0.28, 0.15, 0.44], f.soot, [0, -0.03, 0.08]) { bevel: 0.04 }],
};
local arms(swing, elbow, out=22) = { armR: [swing, elbow, swing + elbow + 90, out], armL: [swing - 6, elbow, swing + elbow + 90, out] };

local guard = rig.stand + m.legs.coiled + arms(14, 14) { lean: 32 };
local raised = guard + m.legs.tall + arms(170, 35) { lean: -14 };
local slammed = guard + m.legs.squat + arms(55, 5, 8) { lean: 52 };
local drumming(i) = guard + m.legs.tall { lean: -12, nod: -25, armR: [40, [125, 60][i % 2], 200, 35], armL: [40, [60, 125][i % 2], 200, 35] };
local aloft(height) = raised + m.legs.tuck { rise: height };
local clips = soldier.bossClips(guard, 0.8) {
  attacks: [f.blow(guard, raised, slammed, 0.6, 1.1)],
  skills: [
    f.timed([[0, guard], [0.35, slammed], [0.7, raised], [0.9, raised], [1.05, slammed + m.legs.lungeR], [1.6, slammed], [1.9, guard]]),
    f.timed([[0, guard]] + [[0.3 + i * 0.16, drumming(i)] for i in std.range(0, 11)] + [[2.5, guard]]),
    f.timed([[0, guard], [0.45, slammed], [0.8, aloft(9) { ease: 'OutQuad' }], [1.65, aloft(9)], [1.9, slammed { ease: 'InQuad' }], [2.8, slammed], [3.2, guard]]),
  ],
};
local boulder = [s.sphere(0.75, '#7C9CC8') { top: '#E8F4FF', rough: 0.1 }, shard(0.16, 0.4, [0, 0.8, 0], [0, 0, 0]) { repeat: { count: 5, turn: [72, 0, 0] } }];
local shatter(size) = fx.group('Shatter', [fx.shockwave(ice, size), fx.debris(ice, 10, 0.3, 10), fx.dust('#E8F4FF', size * 0.6)]);

{
  boss: bodies.arena(
    kind,
    f.humanoid(clips, rig.build { thigh: 0.3, shin: 0.28, hipWidth: 0.24, shoulderWidth: 0.58, upperArm: 0.42, forearm: 0.46 }, armour, {}, 2, 1.95),
    [1.15, 3.2],
    { moveSpeed: 2.2, attackDistance: 2, attackCD: 2.4, skillCD: 5.2 },
    attacks=[bodies.attack([shatter(2) { position: [0, 0, 2.2] }], force=10, sound='enemy/stomp')],
    skills=[
      bodies.skill([cues.show(1.05, shatter(1.4), [0, 0, 2]), cues.shoot(1.05, '@bosses/yeti/boulder', [0, 0.75, 1.8])]),
      bodies.skill([cues.sound(0.3, 'enemy/roar'), cues.scatter(0.5, '@bosses/yeti/icicle', count=9, every=0.2, spread=8)]),
      bodies.skill([
        cues.sound(0.45, 'skill/wind'),
        cues.show(0.45, fx.dust('#E8F4FF', 1.5)),
        cues.appear(0.85, 0),
        cues.lay(0.9, '@bosses/yeti/avalanche', [0]),
      ]),
    ]
  ) + bodies.boss('yeti'),
  boulder: shots.bullet([shots.spinning(boulder, 500), fx.wake(ice, 0.6)], kind.power(), speed=7, radius=0.6, seconds=2.2, sound='enemy/stomp', end='@bosses/yeti/boulderEnd'),
  boulderEnd: shots.effect([shatter(1.5)]),
  icicle: shots.strike([shatter(1)], kind.power(0.6), 0.7, 0.9, 'skill/ice', [shots.falling([shard(0.3, 1.8, [0, 0.9, 0], [180, 0, 0])], 0.9)]),
  avalanche: shots.strike([shatter(3.2)], kind.power(1.3), 2.1, 1, 'enemy/stomp'),
}
