// A small airship that overtakes the hero overhead and drops bombs on marked spots.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').bombardier;

local along = { turn: [90, 0, 0] };
local joints = [f.joint('Body', [
  s.sphere([0.5, 0.5, 1.05], '#4E4258', [0, 0.25, 0]) { top: '#7A6884' },
  s.cylinder(0.49, 0.1, f.ember, [0, 0.25, -0.3]) { repeat: { count: 2, step: [0, 0, 0.6] }, glow: 0.5 } + along,
  s.cone(0.16, 0.4, f.brass, [0, 0.25, 1.15]) { sides: 5 } + along,
  s.extrude([[-0.7, 0.4], [-1.3, 0.85], [-1.15, 0.25], [-1.3, -0.35], [-0.7, 0.1]], 0.06, f.soot),
  s.box([0.3, 0.28, 0.55], '#54483E', [0, -0.42, 0]) { taper: [1.3, 1.5] },
  s.box([0.38, 0.08, 0.1], f.heat, [0, -0.38, -0.16]) { repeat: { count: 3, step: [0, 0, 0.16] } } + f.lit,
])];
local clips = {
  idle: f.loop(1.6, [{ Body: [-3, 0, 0] }, { Body: [3, 0, 0] }]),
  skills: [f.timed([[0, {}], [0.15, { Body: { position: [0, 0.2, 0] } }], [0.5, {}]])],
  dead: f.timed([[0, {}], [0.55, { Body: { rotation: [50, 0, 0], scale: [0.6, 0.6, 1] } }]]),
};
local bomb = [s.sphere([0.2, 0.3, 0.2], f.soot) { sides: 6 }, s.cylinder(0.21, 0.1, f.ember) { sides: 6 } + f.lit, s.box([0.04, 0.2, 0.4], f.steel, [0, 0.35, 0])];
local delay = 0.9;

{
  bombardier: bodies.runner(
    kind,
    f.model(clips, joints, [0, 0.9, 0]),
    [0.8, 1.6],
    bodies.looping([[4.5, [0, -0.2, 3]], [4, [0, 2, 6]]], passes=1),
    { skillCd: 1.3 },
    skills=[bodies.skill([cues.lay(0.1, '@enemies/run/droppedBomb', [0])]) { keepsMoving: true }],
    flies=true,
    touch=0
  ) + shots.paced + {
    // It comes from behind, so it must not count as left behind.
    removers:: super.removers[:1],
  },
  droppedBomb: shots.strike([fx.explosion(f.ember, 1.3)], kind.power(), 1, delay, omen=[shots.falling(bomb, delay, height=3.8, seconds=0.8)]),
}
