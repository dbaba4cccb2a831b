// The foundry's boss: a walking furnace. It is slow, and takes the floor away: with a jet of flame that only its back is
// safe from, with a blast that rains slag, and with a fist on a rocket.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').colossus;

local plate = '#4A4650';
local rust = '#7A4A36';
local fist = [s.box([0.42, 0.4, 0.44], f.iron) { bevel: 0.07 }, s.box([0.44, 0.05, 0.3], f.ember, [0, 0.02, 0]) + f.lit];
local armour = {
  head: [s.lathe([[0.2, 0], [0.2, 0.14], [0.1, 0.26], [0, 0.28]], f.iron, [0, 0.02, 0.14]), s.box([0.36, 0.06, 0.24], f.heat, [0, 0.14, 0.24]) + f.lit],
  chest: [
    s.lathe([[0, -0.14], [0.34, -0.12], [0.5, 0.14], [0.5, 0.42], [0.34, 0.54], [0, 0.56]], plate) { top: '#6C6674' },
    s.cylinder(0.515, 0.06, f.brass, [0, 0.42, 0]),
    s.box([0.44, 0.28, 0.3], f.ember, [0, 0.18, 0.36]) { top: f.heat } + f.lit,
    s.box([0.47, 0.04, 0.34], f.soot, [0, 0.08, 0.37]) { repeat: { count: 3, step: [0, 0.1, 0] } },
    s.cylinder(0.11, 0.8, rust, [0.2, 0.55, -0.45]) { turn: [-10, 0, 0], sides: 6, taper: [1.3, 1.3], top: f.soot } + f.both,
    s.box([0.36, 0.3, 0.5], rust, [0.66, 0.5, 0]) { bevel: 0.08, taper: [0.8, 0.8] } + f.both,
    s.cylinder(0.09, 0.4, f.ember, [0.66, 0.5, 0]) { turn: [0, 0, 90], sides: 6 } + f.lit + f.both,
  ],
  waist: [s.cylinder(0.22, 0.24, f.ember, [0, 0.02, 0]) { glow: 0.8 }],
  hips: [s.box([0.56, 0.22, 0.42], plate, [0, -0.03, 0]) { bevel: 0.06 }],
  arm: [s.cylinder(0.1, 0.42, f.soot, [0, -0.2, 0]) { sides: 6 }],
  forearm: [s.cylinder(0.14, 0.3, f.brass) { turn: [0, 0, 90], sides: 6 }, s.cylinder(0.21, 0.32, plate, [0, -0.2, 0]) { taper: [0.75, 0.75], sides: 6 }],
  hand: fist,
  thigh: [s.box([0.2, 0.38, 0.24], f.soot, [0, -0.16, 0])],
  shin: [s.box([0.36, 0.38, 0.4], plate, [0, -0.16, 0]) { bevel: 0.05, taper: [0.8, 0.8] }, s.wedge([0.3, 0.2, 0.2], rust, [0, 0.04, 0.2])],
  foot: [s.box([0.4, 0.16, 0.58], rust, [0, -0.02, 0.08]) { taper: [0.85, 0.75] }],
};
local chimneys = [f.flame(0.3) { position: [x, 0.62, -0.32] } for x in [0.2, -0.2]];

local guard = rig.stand + m.legs.tall { lean: 8, armR: [-8, 50, 130, 14], armL: [4, 45, 140, 14] };
local drawn = guard + m.legs.coiled { lean: 0, twist: 40, armR: [-60, 110, 140] };
local punched = guard + m.legs.lungeR { lean: 32, twist: -30, armR: [55, 5, 150] };
local venting = guard + m.legs.squat { lean: 14, armR: [-55, 50, 90, 35], armL: [-55, 50, 90, 35] };
local swelling = guard { lean: -16, armR: [-40, 80, 130, 40], armL: [-40, 80, 130, 40] };
local fistless = punched { extra: { HandR: { scale: 0.01 } } };
local clips = soldier.bossClips(guard, 1.3) {
  attacks: [f.blow(guard, drawn, punched, 0.7, 1.3)],
  skills: [
    f.timed([[0, guard], [0.5, swelling], [1.05, swelling], [1.2, venting], [2.9, venting { lean: 18 }], [3.4, guard]]),
    f.timed([[0, guard], [0.4, venting], [0.95, venting], [1.05, swelling], [1.8, swelling], [2.2, guard]]),
    f.timed([[0, guard], [0.45, drawn], [0.85, drawn], [0.95, punched], [0.97, fistless], [1.8, fistless], [2.2, guard]]),
  ],
};
local jet = fx.tuned(f.flame(1.7), { rate: 70, direction: [0, -0.08, 1], spread: 9, startSpeed: 12, sizes: [0.3, 1, 1.2, 0.4], worldSpace: false });
local jetPlace = [0, 1.5, 1];
local scorch(z) = shots.burn([], kind.power(0.35), 1.05, every=0.45) { name: 'Scorch', position: [0, -0.5, z] };
local slag = [s.sphere(0.4, f.ember) { top: f.heat, rough: 0.08, sides: 6 } + f.lit];

local boss = bodies.arena(
  kind,
  f.humanoid(clips, rig.build { thigh: 0.34, shin: 0.34, hipWidth: 0.25, chest: 0.5, shoulderWidth: 0.68, upperArm: 0.38, forearm: 0.46 }, armour, { Back: chimneys }, 2.15, 2.05),
  [1.25, 4],
  { class: 'Boss', isBoss: true, moveSpeed: 1.2, attackCheckDistance: 4, attackDistance: 3.4, attackCD: 3, skillCD: 5.2 },
  attacks=[bodies.attack([fx.burst(f.ember, 1.4) { position: [0, 1.2, 3] }], force=12, sound='enemy/stomp')],
  skills=[
    bodies.skill([
      cues.sound(0.2, 'skill/charge'),
      cues.show(0.2, fx.gather(f.ember, 2, 0.8), [0, 2.6, 1], 1),
      cues.show(0.2, shots.mark(2.4, 1), [0, 0, 3.6], 1),
      cues.sound(1.2, 'skill/fire'),
      cues.show(1.2, { children: [jet, scorch(0.7), scorch(3.6)] }, jetPlace, 1.7),
    ]),
    bodies.skill([
      cues.sound(0, 'enemy/cast'),
      cues.show(0, shots.mark(2.7, 1), lasts=1),
      cues.show(1, shots.burst([fx.shockwave(f.ember, 3), fx.explosion(f.ember, 2.4) { position: [0, 2, 0] }], kind.power(), 2.5), lasts=0.9),
      cues.lay(1.1, '@bosses/colossus/slagFall', [4.5, -4.5, 8.5, -8.5], 0.15),
    ], weight=2),
    bodies.skill([cues.shoot(0.95, '@bosses/colossus/rocketFist', [0, 0.9, 1.4])]),
  ]
);

{
  boss: boss + bodies.boss('colossus'),
  // For a level to show before the fight: the arena switches it on.
  placed: boss + bodies.boss('placedColossus') { rotation: [0, 180, 0], fighter+:: { enabled: false } },
  rocketFist: shots.bullet(
    [shots.solid([s.group(fist) { scale: [2.1, 2.1, 2.1], turn: [90, 0, 0] }]), f.flame(1) { position: [0, 0, -0.5], rotation: [-90, 0, 0] }],
    kind.power(1.2),
    speed=10,
    radius=0.5,
    sound='skill/explosion'
  ),
  slagFall: shots.strike([
    fx.explosion(f.ember, 1.1),
    { name: 'Spill', components: [{ class: 'SpawnBullet', steps: [{ randomSpawnObjs: ['@bosses/colossus/slagPool'], delayTime: 0.1 }] }] },
  ], kind.power(0.6), 0.9, 0.9, 'skill/fire', [shots.falling(slag, 0.9)]),
  slagPool: shots.burn([
    shots.solid([s.sphere([1, 0.14, 1], '#E03A18') { top: f.heat, rough: 0.04 } + f.lit]),
    fx.tuned(f.flame(0.6), { area: [0.5, 0, 0.8] }),
  ], kind.power(0.3), 0.8, every=0.7) + shots.lasting(3.5),
}
