// A slow giant with a stone maul. Its slam sends a wave along the ground both ways.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').brute;

local skin = '#62484A';
local armour = soldier.armour(skin, '#3C3844', 1.7) {
  head+: [
    s.tube([[0.15, 0.28, 0], [0.32, 0.34, 0.06], [0.34, 0.56, 0.24]], [0.08, 0.06, 0], f.bone) { sides: 5 } + f.both,
    s.box([0.38, 0.14, 0.3], f.iron, [0, 0.04, 0.12]),
  ],
  chest+: [
    s.sphere([0.4, 0.3, 0.32], skin, [0, 0.36, -0.14]) { sides: 6 },
    s.sphere(0.25, f.iron, [0.5, 0.4, 0]) { sides: 6 } + f.both,
    s.cone(0.07, 0.3, f.bone, [0.56, 0.68, -0.04]) { sides: 4, turn: [-15, 0, -20] } + f.both,
  ],
  waist: [s.sphere([0.33, 0.26, 0.32], skin, [0, 0.08, 0.04]) { sides: 6 }],
};
local maul = [
  s.box([0.08, 1.3, 0.08], '#54483E', [0, 0.4, 0]),
  s.box([0.42, 0.42, 0.72], '#5C5A68', [0, 1.1, 0]) { bevel: 0.07 },
  s.box([0.44, 0.44, 0.06], f.ember, [0, 1.1, -0.17]) { repeat: { count: 2, step: [0, 0, 0.34] } } + f.lit,
];

local guard = rig.stand + m.legs.coiled { lean: 16, armR: [10, 100, 235, 28], armL: [5, 35, 100, 28] };
local raised = guard + m.legs.tall { lean: -20, armR: [175, 30, 285], armL: [165, 40, 280] };
local slammed = guard + m.legs.lungeR { lean: 42, armR: [55, 5, 78], armL: [50, 10, 80] };
local clips = soldier.clips(guard, 1, 0.2) {
  attacks: [f.blow(guard, raised, slammed, 0.8, 1.5)],
  skills: [f.timed([[0, guard], [0.4, guard + m.legs.squat], [0.75, raised + m.legs.leap { rise: 0.7 }], [0.9, raised + m.legs.leap { rise: 0.75 }], [1.02, slammed], [1.7, slammed], [2.1, guard]])],
};
local impact = fx.group('Impact', [fx.shockwave(f.ember, 1.8), fx.debris('#5C5A68'), fx.dust()]);

{
  brute: bodies.arena(
    kind,
    f.humanoid(clips, rig.build { thigh: 0.36, shin: 0.38, shoulderWidth: 0.48, hipWidth: 0.2, upperArm: 0.34 }, armour, { GripR: [f.joint('Maul', maul)] }, 1.35),
    [0.8, 2.6],
    { moveSpeed: 1.3, attackDistance: 2, attackCD: 3, skillCD: 6.5 },
    attacks=[bodies.attack([fx.slash(f.ember, 2.4, 110, -25) { position: [0, 1.3, 0.3] }, impact { position: [0, 0, 2.2] }], force=9, sound='enemy/stomp')],
    skills=[bodies.skill([
      cues.show(1.02, impact, [0, 0, 2.2]),
      cues.shoot(1.02, '@enemies/arena/groundWave', [0, 0.4, 0.8]),
      cues.shoot(1.02, '@enemies/arena/groundWave', [0, 0.4, -0.8]) + cues.behind,
    ])]
  ) { physics+:: { mass: 5 } },
  groundWave: shots.wave(kind.power(0.7), speed=7.5),
}
