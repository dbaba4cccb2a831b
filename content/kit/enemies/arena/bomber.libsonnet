// An imp under a powder keg. It lobs two bombs, one near and one far, and is helpless at arm's length.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').bomber;

local skin = '#5A5240';
local armour = soldier.armour(skin, '#4A3A34', 1.25) {
  head: [
    s.sphere([0.29, 0.25, 0.3], skin, [0, 0.2, 0.06]) { sides: 6 },
    s.cylinder(0.1, 0.14, f.heat, [0.17, 0.25, 0.24]) { turn: [90, 35, 0], sides: 6 } + f.lit + f.both,
    s.tube([[0.24, 0.22, 0], [0.42, 0.36, -0.18], [0.5, 0.5, -0.45]], [0.1, 0.08, 0], skin) { sides: 4 } + f.both,
    s.cone(0.07, 0.3, skin, [0, 0.14, 0.44]) { turn: [100, 0, 0], sides: 4 },
  ],
  chest+: [s.group([
    s.lathe([[0, -0.45], [0.3, -0.45], [0.39, 0], [0.3, 0.45], [0, 0.45]], '#6A4430'),
    s.cylinder(0.37, 0.07, f.soot, [0, -0.24, 0]) { repeat: { count: 2, step: [0, 0.48, 0] } },
    s.cylinder(0.395, 0.1, f.ember) + f.lit,
    s.tube([[0, 0.45, 0], [0, 0.62, -0.04], [0, 0.7, -0.18]], [0.025], f.bone) { sides: 3 },
    s.sphere(0.07, f.heat, [0, 0.7, -0.2]) { sides: 4 } + f.lit,
  ], [0, 0.3, -0.52])],
};
local bomb = [s.sphere(0.24, f.soot) { sides: 6, top: f.iron }, s.cylinder(0.25, 0.08, f.ember) { sides: 6 } + f.lit, s.cone(0.06, 0.2, f.heat, [0, 0.3, 0]) { sides: 4 } + f.lit];

local guard = rig.stand + m.legs.coiled { lean: 24, armR: [25, 70, 170, 25], armL: [10, 50, 100, 25] };
local cocked = guard { lean: -6, twist: 45, armR: [200, 40, 270, 25] };
local thrown = guard + m.legs.lungeL { lean: 34, twist: -25, armR: [110, 0, 110], extra: { Bomb: { scale: 0.01 } } };
local clips = soldier.clips(guard, 0.45) {
  skills: [f.timed([[0, guard], [0.35, cocked], [0.6, cocked], [0.7, thrown], [1, cocked], [1.1, cocked], [1.2, thrown], [1.6, guard]])],
};

{
  bomber: bodies.arena(
    kind,
    f.humanoid(clips, rig.build { thigh: 0.26, shin: 0.26, shoulderWidth: 0.34 }, armour {
      thigh: [s.group(armour.thigh) { scale: [1, 0.62, 1] }],
      shin: [s.group(armour.shin) { scale: [1, 0.62, 1] }],
    }, { GripR: [f.joint('Bomb', bomb, [0, 0.15, 0])] }, 0.9, 2),
    [0.5, 1.5],
    { moveSpeed: 2.4, attackDistance: 5, skillCD: 5 },
    skills=[bodies.skill([
      cues.shoot(0.68, '@enemies/arena/bomb', [0, 1.5, 0.4], [72]),
      cues.shoot(1.18, '@enemies/arena/bomb', [0, 1.5, 0.4], [58]),
    ])]
  ),
  bomb: shots.lob([shots.spinning(bomb), fx.trail(f.ember, 0.35, 0.4)], speed=12, blast='@enemies/arena/kegBlast', drag=2),
  kegBlast: shots.burst([fx.explosion(f.ember, 1.4)], kind.power(), 1.2) + shots.lasting(1),
}
