// A floating robe that raises a row of fire pillars, each on a marked spot.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').mage;

local robe = '#4E2C50';
local sleeve = [s.cone(0.17, 0.6, robe, [0, -0.25, 0]) { sides: 5 }, s.sphere(0.07, f.bone, [0, -0.58, 0]) { sides: 4 }];
local staff = [
  s.box([0.05, 1.9, 0.05], f.brass, [0, 0.15, 0]),
  s.tube([[0, 1.05, 0], [0, 1.2, -0.22], [0, 1.5, -0.18], [0, 1.6, 0.1]], [0.04, 0.06, 0], f.brass) { sides: 4 },
  s.sphere(0.14, f.ember, [0, 1.33, 0.02]) { sides: 5, top: f.heat } + f.lit,
];
local joints = [f.joint('Body', [
  s.lathe([[0, -0.75], [0.5, -0.9], [0.3, -0.2], [0.2, 0.1], [0.27, 0.4], [0, 0.5]], f.soot) { top: '#74407A', sides: 7, rough: 0.03 },
  s.lathe([[0.53, -0.92], [0.48, -0.78]], f.ember) { sides: 7, glow: 0.8 },
  s.lathe([[0.46, 0.26], [0.16, 0.52]], f.iron) { sides: 6 },
  s.group(soldier.face, [0, 0.46, 0.02]),
  s.cylinder(0.4, 0.04, robe, [0, 0.78, 0]) { turn: [-8, 0, 0] },
  s.tube([[0, 0.78, 0], [0, 1.1, -0.08], [0, 1.3, -0.36]], [0.23, 0.12, 0], robe),
], [0, 1.2, 0], f.pair('Arm', sleeve, [0.33, 0.34, 0], function(side) if side == 'R' then [
  f.joint('Staff', staff, [0, -0.58, 0], [fx.glow(f.ember, 1.1) { position: [0, 1.33, 0] }]),
] else []))];

local pose(height, lean, arm, tip=0) = { Body: { position: [0, height, 0], rotation: [lean, 0, 0] }, ArmR: [-arm, 0, 8], ArmL: [-arm * 0.8, 0, -15], Staff: [arm + tip, 0, 0] };
local rest = pose(0, 0, 50);
local clips = {
  idle: f.loop(2, [rest, pose(0.14, 2, 54)]),
  walk: f.loop(1.2, [pose(0, 8, 50), pose(0.12, 10, 46)]),
  skills: [f.timed([[0, rest], [0.35, pose(0.35, -12, 140)], [0.7, pose(0.4, -14, 150)], [0.82, pose(0.05, 16, 80, 40)], [1.5, pose(0.05, 12, 80, 40)], [1.8, rest]])],
  hurts: [f.timed([[0, pose(0, -angle, 20)], [0.4, rest]]) { fade: 0.03 } for angle in [22, 40]],
  dead: f.timed([[0, rest], [0.2, pose(0.3, -25, 160)], [0.7, { Body: { position: [0, -0.95, 0], scale: [1.3, 0.2, 1.3] }, ease: 'InQuad' }]]),
};

{
  mage: bodies.arena(
    kind,
    f.model(clips, joints, [0, 2.7, 0.3], 0.92),
    [0.45, 2],
    { moveSpeed: 1.6, attackDistance: 5, skillCD: 6 },
    skills=[bodies.skill([
      cues.sound(0.1, 'enemy/cast'),
      cues.show(0.2, fx.gather(f.ember, 1), [0, 3.2, 0.3]),
      cues.lay(0.8, '@enemies/arena/firePillar', [1.8, 4.6, 7.4], 0.22),
    ])]
  ),
  firePillar: shots.strike([fx.pillar(f.ember, 0.7, 4.5), fx.sparks(f.ember, 12)], kind.power(), 0.75, sound='skill/fire'),
}
