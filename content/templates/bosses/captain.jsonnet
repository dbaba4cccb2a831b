// The harbour's boss: a pirate with an anchor in one hand and a cannon for the other. Each skill teaches one dodge: jump
// the cannonball, jump the wave, step out of the marks.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').captain;

local coat = '#2E4258';
local gold = '#D2A040';
local armour = soldier.armour(coat, '#4A3A34', 1.5) {
  head+: [
    s.extrude([[0.44, 0.5], [0.24, 0.32], [-0.24, 0.32], [-0.46, 0.5], [-0.2, 0.52], [0, 0.72], [0.2, 0.52]], 0.44, f.soot) { bevel: 0.05 },
    s.box([0.46, 0.04, 0.52], gold, [0, 0.35, 0]),
    s.sphere([0.24, 0.07, 0.07], f.bone, [0, 0.52, 0]) { sides: 5 },
    s.tube([[0, 0.62, -0.05], [0, 0.82, -0.3], [0, 0.66, -0.62]], [0.03, 0.1, 0], f.ember) { sides: 4, glow: 0.4 },
    s.extrude([[0, 0.13], [0.26, 0.12], [0.36, -0.1], [0.26, -0.08], [0.28, -0.34], [0.14, -0.16], [0.02, -0.1]], 0.36, '#B8482A') { bevel: 0.06 },
  ],
  chest+: [
    s.box([0.28, 0.09, 0.34], gold, [0.42, 0.44, 0]) { turn: [0, 0, -12], bevel: 0.03 } + f.both,
    s.box([0.1, 0.62, 0.56], '#6A4430', [0.1, 0.2, 0.02]) { turn: [0, 0, -35] },
  ],
  waist: [s.sphere([0.31, 0.25, 0.3], '#8A8478', [0, 0.08, 0.05]) { sides: 6 }],
  cape: [s.box([0.74, 0.56, 0.1], coat, [0, -0.26, 0]) { taper: [0.85, 1] }],
  capeTip: [s.box([0.8, 0.5, 0.1], '#7A2C30', [0, -0.22, 0]) { top: coat }, s.box([0.82, 0.05, 0.12], gold, [0, -0.47, 0])],
};
local anchor = [
  s.box([0.09, 1.4, 0.09], f.iron, [0, 0.45, 0]),
  s.box([0.08, 0.08, 0.44], gold, [0, 0.2, 0]),
  s.extrude([[0, 1.36], [0.36, 1.16], [0.5, 0.9], [0.6, 0.94], [0.5, 0.6], [0.28, 0.86], [0.37, 0.88], [0.26, 1.05], [0, 1.12], [-0.26, 1.05], [-0.37, 0.88], [-0.28, 0.86], [-0.5, 0.6], [-0.6, 0.94], [-0.5, 0.9], [-0.36, 1.16]], 0.13, f.steel),
];
local cannon = [
  s.lathe([[0, -0.3], [0.19, -0.25], [0.15, 0.4], [0.21, 0.44], [0.21, 0.54], [0, 0.54]], f.soot) { top: f.iron },
  s.cylinder(0.19, 0.06, gold, [0, -0.05, 0]) { repeat: { count: 2, step: [0, 0.3, 0] } },
  s.cylinder(0.14, 0.02, f.ember, [0, 0.55, 0]) + f.lit,
];
local ball = [s.sphere(0.36, f.soot) { top: f.iron }, s.cylinder(0.37, 0.08, f.ember) + f.lit];

local guard = rig.stand + m.legs.coiled { lean: 6, twist: 10, armR: [10, 95, 225, 30], armL: [20, 55, 80, 20] };
local raised = guard { lean: -18, twist: 30, armR: [175, 30, 285] };
local slammed = guard + m.legs.lungeR { lean: 40, twist: -15, armR: [55, 5, 75] };
local aiming = guard + m.legs.kneel { lean: 26, twist: 35, armL: [35, 25, 90, 0] };
local recoiling = aiming { lean: 5, shift: -0.15, armL: [50, 60, 140, 0] };
local signalling = guard + m.legs.tall { lean: -14, nod: -30, armL: [170, 5, 180, 10] };
local clips = soldier.bossClips(guard, 1) {
  attacks: [f.blow(guard, raised, slammed, 0.65, 1.2)],
  skills: [
    f.timed([[0, guard], [0.4, aiming], [0.9, aiming], [0.97, recoiling], [1.5, aiming], [2, aiming], [2.07, recoiling], [2.6, guard]]),
    f.timed([[0, guard], [0.4, guard + m.legs.squat], [0.8, raised + m.legs.leap { rise: 0.6 }], [1, raised + m.legs.leap { rise: 0.65 }], [1.12, slammed], [1.9, slammed], [2.3, guard]]),
    f.timed([[0, guard], [0.4, signalling], [0.6, signalling], [0.66, signalling { rise: -0.2 }], [1.8, signalling], [2.2, guard]]),
  ],
};
local muzzle = [0, 0.8, 1.7];
local impact = fx.group('Impact', [fx.shockwave(f.ember, 2.2), fx.debris('#6A4430', 10), fx.dust(size=1.1)]);
local fire(at) = [cues.shoot(at, '@bosses/captain/cannonball', muzzle), cues.show(at, fx.explosion(f.ember, 0.8), muzzle)];

{
  boss: bodies.arena(
    kind,
    f.humanoid(clips, rig.build { shoulderWidth: 0.43, hipWidth: 0.18, cape: [0, 0.42, -0.28] }, armour, { GripR: [f.joint('Anchor', anchor)], GripL: [f.joint('Cannon', cannon)] }, 1.65, 2.45),
    [0.95, 3.3],
    { moveSpeed: 1.8, attackDistance: 2.6, attackCD: 2.6, skillCD: 5.5 },
    attacks=[bodies.attack([fx.slash(f.ember, 3, 110, -25) { position: [0, 1.6, 0.3] }, impact { position: [0, 0, 2.9] }], force=9, sound='enemy/stomp')],
    skills=[
      bodies.skill([cues.show(0.35, fx.gather(f.ember, 1), muzzle)] + fire(0.9) + fire(2)),
      bodies.skill([
        cues.show(1.12, impact, [0, 0, 2.9]),
        cues.shoot(1.12, '@bosses/captain/anchorWave', [0, 0.4, 0.5]),
        cues.shoot(1.12, '@bosses/captain/anchorWave', [0, 0.4, -0.5]) + cues.behind,
      ]),
      bodies.skill([
        cues.sound(0.6, 'enemy/shoot'),
        cues.show(0.6, fx.explosion(f.ember, 0.9), [0, 4.6, 0]),
        cues.lay(0.7, '@bosses/captain/broadside', [2.2, -2.6, 6, -6.2, 9.6], 0.25),
      ]),
    ]
  ) + bodies.boss('captain'),
  cannonball: shots.bullet([shots.spinning(ball), fx.trail(f.ember, 0.7)], kind.power(), speed=8.5, radius=0.35, sound='skill/explosion'),
  anchorWave: shots.wave(kind.power(0.8), speed=8, seconds=1.3),
  broadside: shots.strike([fx.explosion(f.ember, 1.5)], kind.power(), 1, 1, omen=[shots.falling(ball, 1)]),
}
