// A gun on three legs that barely moves. It fans its shots: one to jump, two to stay under.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').turret;

local joints = [f.joint('Body', [
  s.cylinder(0.36, 0.22, f.soot, [0, -0.1, 0]) { sides: 6 },
  s.tube([[0, -0.1, 0.2], [0, 0.02, 0.6], [0, -0.55, 0.8]], [0.09, 0.11, 0.04], f.iron) { sides: 4, repeat: { count: 4, turn: [0, 90, 0] } },
], [0, 0.55, 0], [f.joint('Head', [
  s.sphere([0.42, 0.42, 0.5], '#4E5648') { top: '#727C64' },
  s.cylinder(0.2, 0.9, f.brass) { turn: [0, 0, 90] },
  s.cylinder(0.12, 0.94, f.ember) { turn: [0, 0, 90], top: f.heat } + f.lit,
  s.cylinder(0.08, 0.5, f.soot, [0, 0.45, -0.3]) { turn: [-25, 0, 0], sides: 5, taper: [1.5, 1.5] },
], [0, 0.42, 0], [f.joint('Barrel', [
  s.lathe([[0.2, 0], [0.14, 0.6], [0.22, 0.66], [0.22, 0.8], [0, 0.8]], f.iron) { turn: [90, 0, 0] },
  s.cylinder(0.17, 0.06, f.ember, [0, 0, 0.5]) { turn: [90, 0, 0] } + f.lit,
], [0, 0, 0.35])])])];

local pitches = [0, 22, 44];
local every = 0.3;
local firstShot = 0.8;
local aimed(pitch, recoil=0) = { Head: [-pitch, 0, 0], Barrel: { position: [0, 0, -recoil] } };
local clips = {
  idle: f.loop(2.4, [aimed(0), aimed(8)]),
  walk: f.loop(0.5, [{ Body: [4, 0, 0] }, { Body: [-4, 0, 0] }]),
  skills: [f.timed([[0, {}]] + std.flattenArrays([
    [[firstShot + i * every, aimed(pitches[i])], [firstShot + i * every + 0.06, aimed(pitches[i], 0.25)]]
    for i in [0, 1, 2]
  ]) + [[2, {}]])],
  hurts: f.flinches(0.2, 7),
  dead: f.timed([[0, {}], [0.25, { Head: { position: [0, 0.7, -0.2], rotation: [-90, 0, 0] } }], [0.6, { Body: { position: [0, -0.3, 0], scale: [1.2, 0.7, 1.2] }, Head: { position: [0, 0, -0.7], rotation: [-190, 0, 0] }, ease: 'InQuad' }]]),
};

{
  turret: bodies.arena(
    kind,
    f.model(clips, joints, [0, 1.75, 0.2]),
    [0.65, 1.5],
    { moveSpeed: 0.9, attackDistance: 6, skillCD: 4.5 },
    skills=[bodies.skill([
      cues.show(0.15, fx.gather(f.ember, 0.8), [0, 0.97, 1.2], 0.7),
      cues.shoot(firstShot, '@enemies/arena/pellet', [0, 1.05, 0.9], pitches, every),
    ])]
  ) { physics+:: { mass: 8 } },
  pellet: shots.bullet([shots.fireball(0.24)], kind.power(), speed=7, seconds=2),
}
