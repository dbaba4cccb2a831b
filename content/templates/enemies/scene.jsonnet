// Monsters that a level puts in the hero's way. Each falls to one blow and can be jumped.
local bodies = import 'kit/enemies/bodies.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local s = import 'kit/shapes.libsonnet';

local kinds = import 'tables/enemies.libsonnet';

// An object that moves the body until the death clip switches it off.
local patrol(velocity, seconds) =
  local back = [-part for part in velocity];
  { name: 'Patrol', components: [bodies.looping([[seconds / 2, velocity], [seconds, back], [seconds / 2, velocity]])] };
local stilled(clip) = clip { poses: [pose { Patrol: { active: false } } for pose in clip.poses] };

// It faces the camera, and so walks sideways.
local crab =
  local shell = '#5C3C44';
  local claw = [
    s.tube([[0, 0, 0], [0.1, 0.3, 0]], [0.06], f.soot) { sides: 4 },
    s.extrude([[0, 0.25], [0.22, 0.45], [0.14, 0.8], [0.02, 0.5], [-0.1, 0.72], [-0.2, 0.42]], 0.18, shell, [0.1, 0, 0]) { top: f.ember, bevel: 0.04 },
  ];
  local legs(x) = [s.tube([[x, 0, side * 0.3], [x, 0.12, side * (0.7 + x * 0.4)], [x, -0.42, side * (0.85 + x * 0.6)]], [0.06, 0.06, 0.01], f.soot) { sides: 4 } for side in [1, -1]];
  local snap(open) = { ClawA: [20 + open, 0, 0], ClawB: [-20 - open, 0, 0], LegsA: [open / 2, 0, 0], LegsB: [-open / 2, 0, 0] };
  f.model({ idle: f.loop(0.4, [snap(-14), snap(14)]), dead: stilled(f.keelOver(0.1, seconds=0.45)) }, [
    f.joint('Body', [
      s.sphere([0.42, 0.28, 0.58], shell) { top: '#8A5A58' },
      s.cone(0.08, 0.22, f.steel, [-0.05, 0.32, -0.24]) { sides: 4, repeat: { count: 3, step: [0, 0, 0.24] } },
      s.sphere(0.08, f.heat, [0.36, 0.16, -0.15]) { sides: 5, repeat: { count: 2, step: [0, 0, 0.3] } } + f.lit + f.both,
    ], [0, 0.42, 0], [
      f.joint('ClawA', claw, [0.1, 0.05, 0.45]),
      f.joint('ClawB', claw, [0.1, 0.05, -0.45]),
      f.joint('LegsA', legs(0.22) + legs(-0.22)),
      f.joint('LegsB', legs(0)),
    ]),
    patrol([0, 0, 1.4], 1.8),
  ], [0, 1.4, 0]);

// It looks toward the oncoming hero.
local snapper =
  local leaf = '#34503E';
  local jaw(up) = [s.group([
    s.lathe([[0, 0], [0.4, 0], [0.32, 0.2], [0, 0.3]], '#6A2C48') { scale: [0.85, 1, 1.15], top: '#8E3C58' },
    s.cylinder(0.3, 0.03, f.ember) + f.lit,
    s.cone(0.06, 0.2, f.bone, [0.3, -0.08, 0]) { turn: [180, 0, 0], sides: 3, repeat: { count: 7, turn: [0, 51, 0] } },
  ], [0, 0, -0.36]) { turn: [0, 0, if up then 0 else 180] }];
  local gape(angle, lean) = { Upper: [angle, 0, 0], Lower: [-angle * 0.7, 0, 0], Body: [lean, 0, 0] };
  f.model({
    idle: f.timed([[0, gape(8, 0)], [0.6, gape(50, 14)], [0.8, gape(55, 16)], [0.9, gape(0, -20)], [1.3, gape(8, 0)]]) { loop: true },
    dead: f.timed([[0, gape(50, 0)], [0.45, gape(20, 0) { Body: { rotation: [80, 0, 0], scale: 0.7 } }]]),
  }, [
    f.joint('Leaves', [s.extrude([[0, 0], [0.3, 0.36], [0.8, 0.3], [0.4, 0.08]], 0.12, leaf) { top: '#56805A', repeat: { count: 5, turn: [0, 72, 0] } }]),
    f.joint('Body', [s.tube([[0, 0, 0], [0, 0.4, 0.2], [0, 0.85, 0.42], [0, 1.05, 0.2]], [0.14, 0.09, 0.12], leaf)], children=[
      f.joint('Upper', jaw(true), [0, 1.05, 0.25]),
      f.joint('Lower', jaw(false), [0, 1.05, 0.25]),
    ]),
  ], [0, 1.6, 0]);

local urchin = f.model({
  idle: f.loop(1.2, [{ Body: [-15, 0, 0] }, { Body: { rotation: [15, 0, 0], scale: 1.1 } }]),
  dead: stilled(f.timed([[0, {}], [0.2, { Body: { scale: 1.4 } }]])),
}, [
  f.joint('Body', [
    s.sphere(0.4, '#3A3454') { top: '#5C5480' },
    s.cone(0.11, 0.4, f.soot, [0, 0.54, 0]) { top: f.ember, sides: 4, glow: 0.4, repeat: { count: 9, turn: [40, 0, 0] } },
    s.sphere([0.14, 0.2, 0.2], f.heat, [0.3, 0, 0]) { sides: 6 } + f.lit + f.both,
    s.box([0.9, 0.24, 0.06], f.soot),
  ]),
  patrol([0, 1.2, 0], 1.4),
], [0, 1, 0]);

{
  crab: bodies.scene(kinds.crab, crab, [0.55, 1.1]),
  snapper: bodies.scene(kinds.snapper, snapper, [0.5, 1.5]),
  // Its origin is its middle, and it bobs 0.85 up and down.
  urchin: bodies.scene(kinds.urchin, urchin, [0.55, 1.1], flies=true),
}
