// A boss of the endless mode: a storm bird. It throws feathers low and high, and sweeps the ground from either side.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').roc;

local plumage = '#38365C';
local spark = '#FFC83C';
local reach = 2.9;
local wing = [
  s.extrude([[0.5, 0], [0.85, 1.1], [0.3, 2], [-0.9, 2.9], [-0.6, 2.1], [-1.3, 2.2], [-0.8, 1.5], [-1.4, 1.4], [-0.8, 0.85], [-1.2, 0.6], [-0.5, 0]], 0.1, plumage) { top: '#7468B0' },
  s.extrude([[0.4, 0.5], [0.2, 1.3], [0.45, 1.25], [-0.45, 2.3], [-0.05, 1.45], [-0.25, 1.45]], 0.13, spark) + f.lit,
];
local joints = [f.joint('Body', [
  s.sphere([0.55, 0.65, 1], plumage) { turn: [-20, 0, 0], top: '#565088' },
  s.tube([[0, 0.2, 0.5], [0, 0.75, 0.85], [0, 0.95, 1.2]], [0.42, 0.3, 0.28], '#8A88B0'),
  s.extrude([[1.25, 1.15], [1.75, 1], [1.9, 0.6], [1.6, 0.76], [1.25, 0.72]], 0.26, spark) { bevel: 0.08 },
  s.box([0.6, 0.08, 0.2], f.danger, [0, 1.02, 1.12]) { turn: [15, 0, 0] } + f.lit,
  s.extrude([[1.2, 1.15], [0.6, 1.8], [0.7, 1.35], [0.2, 1.4], [0.7, 0.95]], 0.08, spark) { glow: 0.6 },
  s.extrude([[-0.7, 0], [-2.6, 0.1], [-1.9, -0.3], [-2.7, -0.7], [-1.7, -0.65], [-2, -1.1], [-0.6, -0.5]], 0.14, spark) { top: plumage },
  s.tube([[0.25, -0.4, 0], [0.28, -0.85, 0.1], [0.28, -0.95, 0.55], [0.28, -1.2, 0.65]], [0.2, 0.08, 0.1, 0], f.brass) { sides: 4 } + f.both,
], [0, 1.7, 0], f.pair('Wing', wing, [0.4, 0.35, 0.1]))];

local pose(wings, pitch=0, y=0, z=0) = f.wings(wings) { Body: { position: [0, y, z], rotation: [pitch, 0, 0] } };
local flapping(from, to) = [[from + i * 0.3, if i % 2 == 0 then pose(15, -15) else pose(115, 5, 0.3)] for i in std.range(0, std.floor((to - from) / 0.3))];
local skimming = pose(85, 10, -0.9);
local clips = {
  idle: f.loop(0.7, [pose(15), pose(115, 4, 0.35)]),
  skills: [
    f.timed(flapping(0, 4.8)),
    f.timed(flapping(0, 1.2) + [[1.5, skimming], [2.6, skimming], [3.1, pose(20, -20)], [3.4, pose(115)], [3.7, skimming], [4.5, skimming], [5, pose(15)]]),
  ],
  born: f.timed([[0, pose(80, 35, 6, -8)], [0.9, pose(15, -25, 0.2)], [1.2, pose(115, -20, 0.5)], [1.5, pose(10, -30, 0.3)], [2, pose(60)]]),
  dead: f.timed([[0, pose(10, -35, 0.4)], [1.1, pose(95, 30, -1.2) { ease: 'InQuad' }]]),
};
local sweep(at, seconds, speed) = cues.move(at, seconds, [0, 0, speed], [cues.zone(kind.power(), [1, 1.1, 1.4], [0, 0.55, 0.4]), fx.trail(spark, 1) { position: [0, 0.8, 0] }]);
local feather = s.extrude([[0.6, 0], [0, 0.2], [-0.6, 0.12], [-0.4, 0], [-0.6, -0.12], [0, -0.2]], 0.06, spark) + f.lit;

{
  boss: bodies.runner(
    kind,
    f.model(clips, joints, [0, 3.6, 1]),
    [1.2, 3],
    null,
    { skillCd: 8 },
    skills=[
      bodies.skill(
        [cues.move(0, 1, [0, 0, -6])]
        + [cues.shoot(shot[0], '@bosses/roc/feather', [0, shot[1], 1]) for shot in [[1.4, 0.7], [2.3, 3.1], [3.1, 0.7]]]
        + [cues.move(3.6, 1, [0, 0, 6]), cues.appear(4.65, reach)]
      ),
      bodies.skill([
        cues.move(0, 1, [0, 0, -6]),
        cues.show(0.9, shots.track(11, 0.6)),
        cues.sound(1.4, 'skill/wind'),
        sweep(1.5, 1.1, 12),
        cues.faceAway(3, 1.5),
        cues.show(3.05, shots.track(8, 0.6)),
        cues.sound(3.6, 'skill/wind'),
        sweep(3.7, 0.72, 10),
        cues.appear(4.6, reach),
      ]),
    ],
    touch=0
  ) + bodies.runBoss('roc', reach),
  feather: shots.bullet([shots.solid([feather]), fx.trail(spark, 0.5)], kind.power(), speed=9, sound='skill/thunder') + shots.pacedInEndless,
}
