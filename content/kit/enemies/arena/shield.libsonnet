// Takes half damage behind a tower shield, hardly gives ground, and shoves the hero across the arena.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').shield;

local blue = '#39465F';
local armour = soldier.armour(blue, '#66708A', 1.3) {
  head: [
    s.cylinder(0.22, 0.42, '#66708A', [0, 0.2, 0]) { taper: [0.85, 0.85] },
    s.box([0.43, 0.06, 0.24], f.ember, [0, 0.22, 0.11]) + f.lit,
    s.extrude([[0.16, 0.38], [0.06, 0.62], [-0.22, 0.6], [-0.36, 0.26], [-0.16, 0.38]], 0.07, f.ember) { glow: 0.3 },
  ],
  chest+: [soldier.pauldrons('#66708A', 0.4, 0.23)],
};

local tower = [s.group([
  s.lathe([[0, -0.85], [0.44, -0.6], [0.5, 0.6], [0.3, 0.8], [0, 0.8]], f.iron) { scale: [1, 1, 0.6], sides: 6, top: '#7A849E' },
  s.cylinder(0.52, 0.09, f.brass, [0, -0.42, 0]) { scale: [1, 1, 0.62], sides: 6, repeat: { count: 2, step: [0, 0.9, 0] } },
  s.cylinder(0.505, 0.12, f.ember, [0, 0.03, 0]) { scale: [1, 1, 0.62], sides: 6 } + f.lit,
  s.cone(0.13, 0.42, f.steel, [0, 0.03, 0.44]) { turn: [90, 0, 0], sides: 5 },
], [0.25, -0.1, 0.2])];
local mace = [s.box([0.06, 0.8, 0.06], f.soot, [0, 0.25, 0]), s.sphere(0.17, f.steel, [0, 0.68, 0]) { sides: 5 }];

local guard = rig.stand + m.legs.coiled { lean: 12, armL: [30, 50, 180, 0], armR: [-30, 70, 170, 25] };
local braced = guard + m.legs.squat { lean: 0, shift: -0.2, armL: [-5, 85, 180, 0] };
local shoving = guard + m.legs.lungeL { lean: 26, armL: [70, 10, 175, 0] };
local clips = soldier.clips(guard, 0.9, 0.22) {
  attacks: [f.blow(guard, braced, shoving, 0.6, 1.1)],
  skills: [f.timed([[0, guard], [0.3, braced], [0.7, braced]] + [[0.8 + i * 0.2, shoving + [m.legs.lungeL, m.legs.tall, m.legs.lungeR, m.legs.tall][i % 4] { shift: 0 }] for i in std.range(0, 6)] + [[2.3, guard]])],
};

{
  shield: bodies.arena(
    kind,
    f.humanoid(clips, rig.build { shoulderWidth: 0.36, hipWidth: 0.16 }, armour, { GripL: [f.joint('Shield', tower)], GripR: [f.joint('Mace', mace)] }, 1, 2.3),
    [0.6, 2],
    { moveSpeed: 1.3, attackDistance: 1.5, attackCD: 2.4, skillCD: 7, hurtMultiple: 0.5 },
    attacks=[bodies.attack([fx.ring(f.ember, 1) { position: [0, 1, 1.4] }], force=13)],
    skills=[bodies.skill([
      cues.sound(0.75, 'enemy/stomp'),
      cues.move(0.8, 1.2, [0, 0, 4.5], [cues.zone(kind.power(), [1, 1.4, 0.8], [0, 0.7, 1]), fx.looped(fx.dust(), 0.3), fx.glow(f.ember + '90', 2.6) { position: [0, 0.9, 1.2] }]),
    ])]
  ) { physics+:: { mass: 3 } },
}
