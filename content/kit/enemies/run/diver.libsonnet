// A falcon that stoops from above and skims the ground.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').diver;

local plumage = '#4A4258';
local wing = [s.extrude([[0.25, 0], [0.3, 0.45], [-0.5, 1.15], [-0.36, 0.75], [-0.52, 0.7], [-0.3, 0.42], [-0.42, 0.32], [-0.2, 0]], 0.04, plumage) { top: f.ember }];
local joints = [f.joint('Body', [
  s.sphere([0.18, 0.2, 0.45], plumage) { sides: 6 },
  s.sphere(0.16, f.bone, [0, 0.06, 0.44]) { sides: 6 },
  s.extrude([[0.55, 0.14], [0.78, 0.06], [0.8, -0.1], [0.55, -0.02]], 0.1, f.heat),
  s.box([0.32, 0.05, 0.08], f.danger, [0, 0.11, 0.48]) + f.lit,
  s.extrude([[-0.3, 0.06], [-1, 0.2], [-0.8, 0], [-1, -0.16], [-0.3, -0.08]], 0.12, f.soot),
], children=f.pair('Wing', wing, [0.12, 0.08, 0.05])), fx.trail(f.ember + 'A0', 0.4)];
local pose(pitch, wings) = f.wings(wings) { Body: [pitch, 0, 0] };
local clips = {
  idle: f.timed([[0, pose(30, 20)], [0.3, pose(20, 140)], [0.6, pose(0, 15)], [0.85, pose(10, 140)], [1.1, pose(55, 30)], [1.6, pose(50, 30)], [1.8, pose(0, 45)], [2.5, pose(0, 60)], [2.8, pose(-35, 140)]]),
  dead: f.tumble(),
};

{
  diver: bodies.runner(
    kind,
    f.model(clips, joints, [0, 0.6, 0]),
    [0.5, 1],
    bodies.looping([[0.5, [0, -4, 2]], [0.6, [0, 0, 0]], [0.6, [0, -7.6, 6]], [0.9, [0, 0, 8]], [2, [0, 6, 8]]], passes=1),
    flies=true,
    seconds=4
  ) + shots.paced,
}
