// A firework in the shape of a crow, which flies dead straight.
local bodies = import 'kit/enemies/bodies.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').dart;

local joints = [f.joint('Body', [
  s.lathe([[0, -0.5], [0.2, -0.5], [0.2, 0.3], [0.27, 0.3], [0, 0.8]], '#5A3440') { turn: [90, 0, 0], sides: 6 },
  s.cylinder(0.215, 0.1, f.brass, [0, 0, -0.3]) { turn: [90, 0, 0], sides: 6, repeat: { count: 2, step: [0, 0, 0.35] } },
  s.box([0.44, 0.07, 0.12], f.heat, [0, 0.05, 0.4]) + f.lit,
  s.extrude([[0.1, 0.15], [-0.7, 0.6], [-0.5, 0], [-0.7, -0.6], [0.1, -0.15]], 0.05, f.soot),
]), f.flame(0.6) { position: [0, 0, -0.55], rotation: [-90, 0, 0] }];
local clips = { idle: f.loop(0.4, [{ Body: [0, 0, -25] }, { Body: [0, 0, 25] }]) };

{ dart: bodies.missile(kind, f.model(clips, joints, [0, 0.6, 0]), [0.45, 0.9], speed=7) + shots.paced }
