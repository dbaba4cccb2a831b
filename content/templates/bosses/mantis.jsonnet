// The boss of the bamboo cliffs: a mantis that is never where it was. It dashes through the hero, throws a low blade to
// jump and a high one to stay under, and whirls where it stands.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').mantis;

local jade = '#2F5A48';
local pale = '#6A9A66';
local legs(side, reaches) = [
  s.tube([[side * 0.15, 0, z * 0.25], [side * 0.45, 0.3, z * 0.7], [side * 0.55, -0.85, z]], [0.11, 0.09, 0.03], f.soot) { sides: 4, top: jade }
  for z in reaches
];
local scythe = [
  s.extrude([[-0.07, 0.05], [0.3, 0.22], [0.8, 0.1], [1.25, -0.42], [0.8, -0.14], [0.7, -0.22], [0.58, -0.08], [0.45, -0.17], [0.34, -0.05], [0, -0.1]], 0.08, pale),
  s.extrude([[0.3, 0.25], [0.82, 0.14], [1.3, -0.46], [0.78, 0.05]], 0.09, f.ember) + f.lit,
];
local wing = [s.extrude([[0, 0], [-0.5, 0.22], [-1.45, 0.1], [-0.9, -0.16]], 0.03, pale) { top: '#C8803C' }];
local joints = [f.joint('Body', [
  s.tube([[0, 0, 0.2], [0, 0, -0.4], [0, 0.06, -1], [0, 0.4, -1.55]], [0.16, 0.32, 0.28, 0.02], jade),
  s.box([0.6, 0.16, 0.06], f.ember, [0, -0.04, -0.45]) { repeat: { count: 3, step: [0, 0.02, -0.24] } } + f.lit,
], [0, 0.85, 0], [
  f.joint('LegsA', legs(1, [0.8]) + legs(-1, [-0.9])),
  f.joint('LegsB', legs(-1, [0.8]) + legs(1, [-0.9])),
  f.joint('Chest', [
    s.tube([[0, 0, 0], [0, 0.5, 0.1], [0, 0.85, 0.22], [0, 1.05, 0.3]], [0.17, 0.14, 0.25, 0.08], jade) { top: pale },
    s.extrude([[0, 0.3], [-0.26, 0.55], [0, 0.55], [-0.24, 0.95], [0.1, 0.85]], 0.06, f.soot),
  ], [0, 0, 0.1], [f.joint('Head', [
    s.cone(0.25, 0.55, pale, [0, 0, 0.16]) { turn: [120, 0, 0], sides: 4 },
    s.sphere([0.1, 0.13, 0.14], f.ember, [0.19, 0.1, 0.06]) { sides: 6, top: f.heat } + f.lit + f.both,
    s.tube([[0.05, 0.2, 0.1], [0.12, 0.55, 0.05], [0.2, 0.7, -0.5]], [0.025, 0.01], f.soot) { sides: 3 } + f.both,
  ], [0, 1.12, 0.34])] + f.pair('Arm', [s.tube([[0, 0, 0], [0, -0.42, 0.2], [0, 0, 0.55]], [0.09, 0.06, 0.1], jade) { sides: 5 }], [0.27, 0.8, 0.22], function(side) [
    f.joint('Scythe' + side, scythe, [0, 0, 0.55]),
  ])),
] + f.pair('Wing', wing, [0.24, 0.25, 0]))];

local pose(lean, armR, armL, blade, wings=0, height=0) = {
  Body: { position: [0, height, 0] },
  Chest: [lean, 0, 0],
  Head: [-lean * 0.6, 0, 0],
  ArmR: [-armR, 0, 0],
  ArmL: [-armL, 0, 0],
  ScytheR: [blade, 0, 0],
  ScytheL: [blade, 0, 0],
  WingR: [wings, 0, 0],
  WingL: [wings * 1.4, 0, 0],
};
local rest = pose(0, 0, 22, 45);
local high = pose(-22, 85, 105, 20, 45);
local low = pose(45, 15, 25, 0, 10, -0.15);
local crouched = pose(50, -30, -20, 110, 50, -0.3);
local spread(turns) = pose(10, 15, 15, -10, 35) { Body: [0, 360 * turns, 0] };
local stride(a, lift) = rest { LegsA: { position: [0, std.max(lift, 0), a] }, LegsB: { position: [0, std.max(-lift, 0), -a] } };
local jolt = f.timed([[0, pose(-10, 10, 30, 45)], [0.14, rest]]) { fade: 0.02 };
local clips = {
  idle: f.loop(1.4, [rest, pose(5, 14, 6, 52, 5, -0.04)]),
  walk: f.loop(0.4, [stride(0.2, 0), stride(0, -0.15), stride(-0.2, 0), stride(0, 0.15)]),
  attacks: [f.blow(rest, high, low, 0.45, 0.8)],
  skills: [
    f.timed([[0, rest], [0.3, crouched], [0.85, crouched], [0.95, low], [1.4, low], [1.55, high], [2, rest]]),
    f.timed([[0, rest], [0.4, high], [0.65, high], [0.75, low], [1.3, crouched], [1.65, crouched], [1.75, high], [2.2, rest]]),
    f.timed([[0, rest], [0.3, high], [0.9, spread(0)], [2.3, spread(5) { ease: 'Linear' }], [2.9, rest { Body: [0, 1800, 0] }]]),
  ],
  hurts: [jolt, jolt],
  dead: f.timed([[0, high], [0.5, pose(-35, 120, 90, -20, 60, 0.2)], [1, pose(80, 40, 60, 0, -5, -0.55) { LegsA: { scale: [1.5, 0.35, 1.3] }, LegsB: { scale: [1.5, 0.35, 1.3] }, ease: 'InQuad' }], [1.3, pose(82, 60, 70, 0, -8, -0.58) { LegsA: { scale: [1.5, 0.35, 1.3] }, LegsB: { scale: [1.5, 0.35, 1.3] } }]]),
};
local crescent = s.extrude([[-0.35, 0.65], [0.2, 0.4], [0.42, 0], [0.2, -0.4], [-0.35, -0.65], [0.05, 0]], 0.08, f.ember) { top: f.heat } + f.lit;
local leaves = fx.tuned(fx.debris(pale, 12, 0.2, 6), { gravityModifier: 0.5, worldSpace: true });

{
  boss: bodies.arena(
    kind,
    f.model(clips, joints, [0, 2.55, 0.5], 1.5),
    [0.95, 3],
    { class: 'Boss', isBoss: true, moveSpeed: 3.4, attackCheckDistance: 3.6, attackDistance: 3.1, attackCD: 1.8, skillCD: 4.6 },
    attacks=[bodies.attack([fx.slash(f.ember, 2.6) { position: [0, 1.7, 0.7] }], share=0.8)],
    skills=[
      bodies.skill([
        cues.show(0.2, shots.track(9, 0.7), lasts=0.7),
        cues.sound(0.85, 'skill/wind'),
        cues.move(0.9, 0.5, [0, 0, 16], [cues.zone(kind.power(), [1, 1.2, 1.6], [0, 0.6, 1]), leaves, fx.trail(f.ember, 1.4) { position: [0, 1.2, 1] }]),
      ], weight=3),
      bodies.skill([cues.shoot(0.75, '@bosses/mantis/windBlade', [0, 0.7, 1.2]), cues.shoot(1.75, '@bosses/mantis/windBlade', [0, 3, 1.2])], weight=2),
      bodies.skill([
        cues.show(0, shots.mark(2.6, 0.9), lasts=0.9),
        cues.sound(0.9, 'skill/wind'),
        cues.show(0.9, fx.whirl(f.ember, 2.8, 1.4, 5), [0, 1.5, 0], 1.4),
        cues.churn(0.95, 1.3, kind.power(0.45), 2.5, 0.45),
      ], weight=2),
    ]
  ) + bodies.boss('mantis'),
  windBlade: shots.bullet([shots.solid([crescent]), fx.trail(f.ember, 1.1, 0.15)], kind.power(), speed=10, radius=0.45, sound='enemy/swing'),
}
