// Flies in, hangs for a moment with its sting drawn, and darts at the ground ahead.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').wasp;

local wing = [s.extrude([[0.05, 0], [0.1, 0.45], [-0.25, 0.9], [-0.4, 0.7], [-0.12, 0.1]], 0.02, '#B8C4DC') { glow: 0.3 }];
local joints = [f.joint('Body', [
  s.sphere([0.2, 0.22, 0.26], f.soot) { sides: 6, top: f.iron },
  s.sphere(0.17, f.soot, [0, 0.04, 0.36]) { sides: 6 },
  s.sphere([0.07, 0.11, 0.09], f.danger, [0.12, 0.06, 0.41]) { sides: 5 } + f.lit + f.both,
  s.tube([[0.05, 0.18, 0.4], [0.08, 0.42, 0.5], [0.1, 0.38, 0.72]], [0.02], f.soot) { sides: 3 } + f.both,
  s.tube([[0.12, -0.1, 0.1], [0.2, -0.3, 0.24], [0.16, -0.5, 0.14]], [0.025], f.soot) { sides: 3 } + f.both,
], children=f.pair('Wing', wing, [0.08, 0.16, 0]) + [f.joint('Belly', [
  s.lathe([[0, -0.8], [0.2, -0.6], [0.27, -0.34], [0.06, 0]], f.soot) { sides: 6 },
  s.lathe([[0.225, -0.56], [0.262, -0.44]], '#FFA428') { sides: 6, glow: 0.7 },
  s.lathe([[0.26, -0.3], [0.19, -0.19]], '#FFA428') { sides: 6, glow: 0.7 },
  s.cone(0.06, 0.42, f.heat, [0, -0.95, 0]) { turn: [180, 0, 0], sides: 4 } + f.lit,
], [0, -0.04, -0.18])])];

local buzz(i, belly, lean=0) = f.wings([20, 70][i % 2]) { Belly: [belly, 0, 0], Body: [lean, 0, 0] };
local clips = {
  idle: f.loop(0.1, [buzz(0, 45), buzz(1, 45)]),
  skills: [f.timed([[i * 0.06, buzz(i, std.max(45 - i * 20, -45), std.max(-i * 5, -25))] for i in std.range(0, 42)])],
  dead: f.tumble(),
};

{
  wasp: bodies.runner(
    kind,
    f.model(clips, joints, [0, 0.8, 0.2]),
    [0.55, 1.1],
    bodies.steady([0, 0, 5]),
    { skillCd: 1.9 },
    skills=[bodies.skill([
      cues.move(0.05, 0.5, [0, 0.5, -1]),
      cues.sound(0.7, 'enemy/swing'),
      cues.move(0.75, 0.9, [0, -2.2, 10], [fx.trail(f.ember, 0.5)]),
      cues.move(1.65, 0.8, [0, 4, 10]),
    ])],
    flies=true,
    seconds=4.4
  ) + shots.paced,
}
