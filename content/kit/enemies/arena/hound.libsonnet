// A quick, frail beast that snaps at close range and pounces from afar.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').hound;

local hide = '#46384A';
local leg = [s.tube([[0, 0.08, 0.02], [0, -0.26, -0.1], [0, -0.62, 0]], [0.14, 0.065, 0.05], hide) { sides: 4 }, s.wedge([0.14, 0.12, 0.24], f.soot, [0, -0.62, 0.06])];
local joints = [f.joint('Body', [
  s.sphere([0.3, 0.36, 0.44], hide, [0, 0.06, 0.22]) { sides: 6 },
  s.tube([[0, 0.06, 0.1], [0, 0.08, -0.35], [0, 0.02, -0.68]], [0.25, 0.17, 0.2], hide),
  s.extrude([[0.5, 0.25], [0.25, 0.72], [0.2, 0.45], [-0.05, 0.65], [-0.06, 0.38], [-0.32, 0.48], [-0.3, 0.15]], 0.1, f.ember) { top: f.heat, glow: 0.8 },
], [0, 0.72, 0], [
  f.joint('Head', [
    s.box([0.32, 0.3, 0.36], hide, [0, 0.04, 0.12]) { bevel: 0.06 },
    s.wedge([0.2, 0.18, 0.42], f.iron, [0, 0.04, 0.46]),
    s.cone(0.08, 0.32, f.soot, [0.11, 0.3, -0.02]) { turn: [-25, 0, -10], sides: 4 } + f.both,
    s.box([0.34, 0.05, 0.12], f.heat, [0, 0.1, 0.22]) { turn: [15, 0, 0] } + f.lit,
    s.cone(0.035, 0.14, f.bone, [0.07, -0.1, 0.52]) { turn: [180, 0, 0], sides: 4 } + f.both,
  ], [0, 0.2, 0.58], [f.joint('Jaw', [s.box([0.17, 0.07, 0.42], f.soot, [0, -0.02, 0.2]), s.box([0.12, 0.03, 0.3], f.ember, [0, 0.03, 0.18]) + f.lit], [0, -0.1, 0.18])]),
  f.joint('Tail', [s.tube([[0, 0, 0], [0, 0.08, -0.3], [0, 0.36, -0.56]], [0.06, 0.11, 0], hide) { top: f.ember, sides: 4 }], [0, 0.08, -0.66]),
] + f.pair('Fore', leg, [0.2, -0.04, 0.36]) + f.pair('Hind', leg, [0.17, -0.04, -0.52]))];

local legs(fore, hind) = { ForeR: [fore, 0, 0], ForeL: [fore * 0.6, 0, 0], HindR: [hind, 0, 0], HindL: [hind * 0.6, 0, 0] };
local crouched = legs(-50, -35) { Body: { position: [0, -0.2, -0.25], rotation: [12, 0, 0] }, Jaw: [25, 0, 0], Tail: [35, 0, 0] };
local leaping(height, pitch) = legs(-75, 70) { Body: { position: [0, height, 0.3], rotation: [pitch, 0, 0] }, Jaw: [45, 0, 0], Tail: [-30, 0, 0] };
local clips = {
  idle: f.loop(0.7, [{}, { Body: { position: [0, -0.03, 0] }, Jaw: [14, 0, 0], Tail: [12, 20, 0] }]),
  walk: f.loop(0.4, [legs(-45, 40) { Body: { position: [0, 0.06, 0], rotation: [-5, 0, 0] } }, legs(35, -40) { Body: [6, 0, 0], Tail: [-20, 0, 0] }]),
  attacks: [f.blow({}, crouched { Head: [-25, 0, 0], Jaw: [50, 0, 0] }, legs(20, 35) { Body: { position: [0, -0.05, 0.45] } }, 0.4, 0.7)],
  skills: [f.timed([[0, {}], [0.25, crouched], [0.6, crouched], [0.7, leaping(0.3, -20)], [0.88, leaping(0.55, 0)], [1.08, leaping(0, 18)], [1.4, {}]])],
  hurts: f.flinches(),
  dead: f.keelOver(0.35),
};

{
  hound: bodies.arena(
    kind,
    f.model(clips, joints, [0, 1.55, 0.5]),
    [0.55, 1.2],
    { moveSpeed: 4.2, minMoveSelectCd: 0.35, maxMoveSelectCd: 0.9, attackDistance: 1.3, attackCD: 1.5, skillCD: 4.5 },
    attacks=[bodies.attack([fx.star(f.ember, 1.2) { position: [0, 0.85, 1.5] }], force=3)],
    skills=[bodies.skill([
      cues.sound(0.6, 'enemy/swing'),
      cues.move(0.62, 0.46, [0, 0, 12], [cues.zone(kind.power(), [1, 0.8, 1.2], [0, 0.7, 0.6]), fx.dust(), fx.trail(f.ember, 0.6) { position: [0, 1.2, 0] }]),
    ])]
  ),
}
