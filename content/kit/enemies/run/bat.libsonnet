// Flutters toward the hero in waves that sink as it comes.
local bodies = import 'kit/enemies/bodies.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').bat;

local hide = '#463650';
local wing = [s.extrude([[0.15, 0], [0.36, 0.5], [-0.1, 1.05], [-0.16, 0.62], [-0.5, 0.66], [-0.36, 0.3], [-0.56, 0.16], [-0.2, 0]], 0.04, hide) { top: '#C0482C' }];
local joints = [f.joint('Body', [
  s.sphere([0.2, 0.22, 0.32], hide) { sides: 6 },
  s.sphere(0.19, f.soot, [0, 0.08, 0.3]) { sides: 6 },
  s.cone(0.08, 0.3, hide, [0.1, 0.34, 0.26]) { sides: 4 } + f.both,
  s.sphere(0.06, f.heat, [0.13, 0.11, 0.4]) { sides: 4 } + f.lit + f.both,
  s.cone(0.03, 0.14, f.bone, [0.06, -0.1, 0.42]) { turn: [180, 0, 0], sides: 3 } + f.both,
  s.cone(0.08, 0.4, hide, [0, -0.04, -0.45]) { turn: [-100, 0, 0], sides: 4 },
], children=f.pair('Wing', wing, [0.12, 0.08, 0]))];
local clips = { idle: f.loop(0.36, [f.wings(15), f.wings(150) { Body: { position: [0, 0.12, 0] } }]), dead: f.tumble() };

{
  bat: bodies.runner(
    kind,
    f.model(clips, joints, [0, 0.6, 0]),
    [0.5, 1],
    bodies.looping([[0.5, [0, -1.4, 3.6]], [0.45, [0, 1, 3.6]]]),
    flies=true,
    seconds=6.5
  ) + shots.paced,
}
