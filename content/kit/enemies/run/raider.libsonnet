// Charges on foot with a torch, and swings it as it meets the hero.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').raider;

local armour = soldier.armour('#583A44', '#4A4048', 0.9) {
  head+: [
    s.box([0.37, 0.09, 0.39], f.bone, [0, 0.31, 0.01]),
    s.extrude([[0.18, 0.34], [0.1, 0.62], [0, 0.46], [-0.16, 0.66], [-0.16, 0.44], [-0.42, 0.5], [-0.18, 0.2]], 0.08, f.ember) { glow: 0.4 },
  ],
};
local torch = f.joint('Torch', [s.cylinder(0.04, 0.9, '#54483E', [0, 0.3, 0]) { taper: [2.6, 2.6], sides: 5 }], children=[f.flame(0.55) { position: [0, 0.8, 0] }]);

local carry(swing) = rig.stand { lean: 24, twist: 10 * swing, armR: [110 + 8 * swing, 50, 200], armL: [50 * swing, 80, 160] };
local swipe = m.attack(carry(1), 0.6, 0.6, 'Down', carry(0) { lean: -5, armR: [180, 40, 290] }, carry(0) { lean: 40, armR: [50, 5, 60] });
local clips = { idle: m.run(carry, 0.5), attacks: [m.onTheRun(carry, swipe)], dead: m.fall(carry(0), 0.55) };

{
  raider: bodies.runner(
    kind,
    f.humanoid(clips, rig.build, armour, { GripR: [torch] }, 0.88, 2.3),
    [0.45, 1.7],
    bodies.steady([0, 0, 3.2]),
    { attackCheckDistance: 4.5, attackCd: 0.9 },
    attacks=[bodies.attack([fx.slash(f.ember, 1.4) { position: [0, 1, 0.2] }]) { reach: 2 }],
    touch=0
  ),
}
