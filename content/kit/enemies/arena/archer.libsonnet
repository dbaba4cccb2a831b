// A hooded bowman who shoots along the lane, at a height that can be jumped.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').archer;

local green = '#36504C';
local armour = soldier.armour(green, '#54483E', 0.9) {
  head+: [s.extrude([[0.26, 0.3], [0.06, 0.47], [-0.2, 0.44], [-0.5, 0.5], [-0.26, 0.2], [-0.2, -0.04], [0.04, -0.02], [0.02, 0.27]], 0.42, green) { bevel: 0.05 }],
  chest+: [
    s.cylinder(0.09, 0.56, '#54483E', [0.05, 0.24, -0.26]) { turn: [-22, 0, 0], sides: 5 },
    s.box([0.03, 0.2, 0.07], f.ember, [0, 0.62, -0.41]) { turn: [-22, 0, 0], glow: 0.5, repeat: { count: 2, step: [0.09, -0.03, -0.06] } },
  ],
};
local bow = [
  s.tube([[0, -0.82, -0.16], [0, -0.68, -0.2], [0, -0.36, 0.06], [0, 0, 0], [0, 0.36, 0.06], [0, 0.68, -0.2], [0, 0.82, -0.16]], [0.02, 0.055, 0.02], f.brass) { sides: 4 },
  s.box([0.015, 1.36, 0.015], f.heat, [0, 0, -0.21]) + f.lit,
];
local arrow = [
  s.box([0.08, 0.08, 0.9], f.soot),
  s.extrude([[0.3, 0.16], [0.75, 0], [0.3, -0.16]], 0.1, f.danger) + f.lit,
  s.extrude([[-0.25, 0], [-0.55, 0.12], [-0.45, 0], [-0.55, -0.12]], 0.03, f.ember) + f.lit,
];

local guard = rig.stand + m.legs.coiled { lean: 8, twist: 20, armL: [25, 30, 150], armR: [-10, 50, 100] };
local nocked = guard { lean: 2, twist: 40, armL: [82, 0, 180, 0], armR: [60, 40, 90, 0] };
local aiming = nocked { lean: -5, twist: 55, armR: [-75, 160, 90, 10] };
local clips = soldier.clips(guard) {
  skills: [f.timed([[0, guard], [0.2, nocked], [0.65, aiming], [0.85, aiming], [0.92, aiming { armR: [-90, 60, 0, 10] }], [1.3, guard]])],
};
local muzzle = [0, 1.15, 0.7];

{
  archer: bodies.arena(
    kind,
    f.humanoid(clips, rig.build, armour, { GripL: [f.joint('Bow', bow)] }, 0.9),
    [0.42, 1.8],
    { moveSpeed: 1.8, attackDistance: 5, skillCD: 4 },
    skills=[bodies.skill([cues.show(0.3, fx.gather(f.ember, 0.7), muzzle), cues.shoot(0.85, '@enemies/arena/arrow', muzzle)])]
  ),
  arrow: shots.bullet([shots.solid(arrow), fx.trail(f.ember, 0.3)], kind.power(), speed=11, radius=0.2, seconds=1.4),
}
