// A spiked wheel that rolls in fast, low enough to jump.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').roller;

local axle = { turn: [0, 0, 90] };
local joints = [f.joint('Body', [
  s.cylinder(0.5, 0.4, f.iron) { sides: 10, bevel: 0.08 } + axle,
  s.cylinder(0.34, 0.44, f.soot) + axle,
  s.cylinder(0.15, 0.5, f.heat) { sides: 6 } + axle + f.lit,
  s.box([0.46, 0.14, 0.07], f.ember, [0, 0.26, 0]) { repeat: { count: 4, turn: [90, 0, 0] } } + f.lit,
  s.extrude([[-0.14, 0.44], [0.14, 0.76], [0.12, 0.44]], 0.16, f.steel) { repeat: { count: 8, turn: [45, 0, 0] } },
], [0, 0.68, 0]), fx.tuned(fx.wake(f.ember, 0.25, 20), { startSpeed: 3 })];

local clips = {
  idle: f.timed([[0, {}], [10, { Body: [5400, 0, 0], ease: 'Linear' }]]),
  dead: f.timed([[0, {}], [0.4, { Body: { position: [0, -0.4, 0], rotation: [0, 0, 85] }, ease: 'InQuad' }]]),
};

{ roller: bodies.runner(kind, f.model(clips, joints, [0, 1.5, 0]), [0.6, 1.25], bodies.steady([0, 0, 5.5]), seconds=5) }
