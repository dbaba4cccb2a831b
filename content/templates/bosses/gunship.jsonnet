// A boss of the endless mode: a flying junk that keeps just ahead of the hero, draws off to fire, and comes back.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').gunship;

local timber = '#4A3636';
local reach = 3;
local sail(z, size) = s.group([
  s.box([0.08, 2.4, 0.08], timber, [0, 1.2, 0]),
  s.extrude([[0.3, 0.4], [0.3, 2], [-0.3, 2.4], [-0.9, 1.7], [-1.1, 1], [-1, 0.4]], 0.05, f.soot) { top: '#5A3440' },
  s.box([0.09, 0.05, 1.3], f.ember, [0, 0.5, -0.35]) { turn: [8, 0, 0], glow: 0.6, repeat: { count: 3, step: [0, 0.5, 0.04] } },
], [0, 0.3, z]) { scale: [size, size, size] };
local joints = [f.joint('Body', [
  s.extrude([[1.5, 0.55], [0.9, -0.5], [-2, -0.55], [-2.8, 0.3], [-2.9, 1], [-1.9, 0.9], [-1.8, 0.35], [0.7, 0.3]], 1.3, timber) { bevel: 0.18, top: '#7A5648' },
  s.box([1.34, 0.09, 3], f.brass, [0, 0.16, -0.7]),
  s.cylinder(0.11, 1.36, f.heat, [0, -0.14, -1.7]) { turn: [0, 0, 90], sides: 6, repeat: { count: 4, step: [0, 0, 0.6] } } + f.lit,
  s.tube([[0, 0.35, 1.2], [0, 0.75, 1.65], [0, 1.15, 1.55]], [0.2, 0.14, 0], f.brass) { sides: 5 },
  sail(0, 1.1),
  sail(-1.7, 0.8),
], [0, 1.5, 0], [
  f.joint('Gun', [s.lathe([[0.3, 0], [0.22, 0.9], [0.32, 0.95], [0.32, 1.1], [0, 1.1]], f.iron) { turn: [90, 0, 0] }, s.sphere(0.2, f.ember, [0, 0, 1.05]) { sides: 5 } + f.lit], [0, -0.6, 0.2]),
] + [f.flame(0.7) { position: [0, -0.55, z], rotation: [-150, 0, 0] } for z in [-0.6, -1.7]])];

local pose(pitch, y=0, z=0, recoil=0) = { Body: { position: [0, y, z], rotation: [pitch, 0, 0] }, Gun: { position: [0, 0, -recoil] } };
local volley = [1.5, 2.4, 3.3];
local clips = {
  idle: f.loop(2, [pose(-2), pose(2, 0.2)]),
  skills: [
    f.timed([[0, pose(0)], [0.5, pose(-10)]] + std.flattenArrays([[[at, pose(0)], [at + 0.07, pose(-6, 0, -0.3, 0.5)]] for at in volley]) + [[4.3, pose(8)], [5, pose(0)]]),
    f.timed([[0, pose(0)], [0.5, pose(-22, 0.4)], [1.6, pose(-22, 0.4, 0, 0.4)], [2.2, pose(0)]]),
  ],
  born: f.timed([[0, pose(15, 4, -9)], [1.3, pose(-10, -0.2, 0.3) { ease: 'OutQuad' }], [2, pose(0)]]),
  dead: f.timed([[0, pose(-10)], [1.2, pose(24, -1.1, -0.5) { ease: 'InQuad' }]]),
};
local shell = [s.sphere(0.3, f.soot) { top: f.iron, sides: 6 }, s.cylinder(0.31, 0.1, f.ember) { sides: 6 } + f.lit];
local muzzle = [0, 0.8, 1.4];

{
  boss: bodies.runner(
    kind,
    f.model(clips, joints, [0, 3, 1.2]),
    [1.3, 3],
    null,
    { skillCd: 7.5 },
    skills=[
      bodies.skill([cues.move(0, 1, [0, 0, -6])] + [cues.shoot(at, '@bosses/gunship/shell', muzzle) for at in volley] + [cues.move(3.8, 1, [0, 0, 6]), cues.appear(4.85, reach)]),
      bodies.skill([cues.sound(0.5, 'enemy/shoot'), cues.lay(0.5, '@bosses/gunship/mortar', [reach, reach], 1.2)]),
    ],
    touch=0
  ) + bodies.runBoss('gunship', reach),
  shell: shots.bullet([shots.spinning(shell), fx.trail(f.ember, 0.6)], kind.power(), speed=8, radius=0.3, sound='skill/explosion') + shots.pacedInEndless,
  mortar: shots.strike([fx.explosion(f.ember, 1.4)], kind.power(), 1, 0.9, omen=[shots.falling(shell, 0.9)]) + shots.pacedInEndless,
}
