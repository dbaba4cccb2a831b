// Kneels in the hero's way, fires a slow ball at their shins, and reloads.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').gunner;

local coat = '#3E4A5C';
local armour = soldier.armour(coat, '#54483E') {
  head+: [s.cylinder(0.2, 0.34, f.soot, [0, 0.5, 0]) { taper: [1.2, 1.2], sides: 6 }, s.box([0.36, 0.04, 0.56], f.iron, [0, 0.34, 0.06]), s.cone(0.07, 0.34, f.ember, [0, 0.78, 0.12]) { sides: 4, glow: 0.4 }],
  chest+: [s.box([0.34, 0.4, 0.22], '#54483E', [0, 0.2, -0.27])],
};
local gun = [
  s.box([0.09, 0.6, 0.14], '#6A4430', [0, -0.05, 0]),
  s.lathe([[0.06, 0.2], [0.06, 0.75], [0.17, 1], [0, 0.95]], f.brass, [0, 0, -0.04]) { sides: 6 },
];

local guard = rig.stand + m.legs.tall { lean: 8, twist: 25, armR: [0, 75, 110, 5], armL: [40, 45, 110, -10] };
local kneeling = guard + m.legs.kneel { lean: 14, armR: [5, 70, 90, 5] };
local clips = {
  idle: m.walk(guard, 0.7),
  skills: [f.timed([[0, guard], [0.2, kneeling], [0.5, kneeling], [0.56, kneeling { lean: -12, armR: [0, 100, 130, 5] }], [1.1, guard], [1.5, guard { armR: [0, 60, 170, 5] }], [2.4, guard]])],
  dead: m.fall(guard, 0.55),
};
local muzzle = [0, 0.65, 1.2];

{
  gunner: bodies.runner(
    kind,
    f.humanoid(clips, rig.build, armour, { GripR: [f.joint('Gun', gun)] }, 0.88, 2.5),
    [0.45, 1.7],
    bodies.steady([0, 0, 1.4]),
    { skillCd: 0.1 },
    skills=[bodies.skill([cues.shoot(0.5, '@enemies/run/musketBall', muzzle), cues.show(0.5, fx.smoke(count=4, size=0.6), muzzle)])],
    touch=0,
    seconds=8
  ),
  musketBall: shots.bullet([shots.fireball(0.24)], kind.power(), speed=6, radius=0.2, seconds=2),
}
