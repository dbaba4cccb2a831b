// The last boss, as a tree that a level places in the middle of an arena about 26 long, on its floor. First comes the
// dragon's head, which nothing hurts. Then its body rises behind the lane and the head joins it; only the claws, which
// rest on the lane, can be hit. The arena's `bossEnemy` is the object 'Dragon'.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').dragon;

local scales = '#3A2E48';
local ridge = '#68486A';
local gold = '#D2A040';
local headSeconds = 18;
local behindLane = 4.2;
local neckHeight = 5.3;

// The first phase.

local head = [f.joint('Body', [
  s.box([1.5, 1.1, 1.5], scales, [0, 0.35, -0.1]) { bevel: 0.3, top: ridge, taper: [0.85, 0.85] },
  s.box([0.95, 0.5, 1.4], scales, [0, 0.15, 1.1]) { bevel: 0.15, top: ridge },
  s.sphere([0.5, 0.24, 0.28], ridge, [0, 0.42, 1.6]) { sides: 6 },
  s.box([0.5, 0.17, 0.5], f.ember, [0.48, 0.55, 0.46]) { turn: [15, 0, 18], top: f.heat } + f.lit + f.both,
  s.box([0.62, 0.14, 0.7], gold, [0.45, 0.74, 0.42]) { turn: [15, 0, 22] } + f.both,
  s.sphere([0.14, 0.26, 0.14], f.heat, [0, 0.85, 0.55]) { sides: 4 } + f.lit,
  s.tube([[0.4, 0.8, -0.2], [0.75, 1.35, -0.7], [1.15, 1.55, -1.4], [1.2, 2.05, -1.8]], [0.2, 0.13, 0], gold) { top: f.bone, sides: 5 } + f.both,
  s.tube([[0.72, 1.3, -0.65], [0.7, 1.95, -0.55]], [0.1, 0], gold) { sides: 4 } + f.both,
  s.tube([[0.4, 0.3, 1.55], [1.1, 0.35, 1.2], [1.5, -0.3, 0.5], [1.9, -0.1, -0.2]], [0.06, 0.01], gold) { sides: 3 } + f.both,
  s.cone(0.09, 0.4, f.bone, [0.36, -0.22, 1.6]) { turn: [180, 0, 0], sides: 4, repeat: { count: 3, step: [0, 0.04, -0.36] } } + f.both,
  s.group([s.cone(0.42, 1.7, '#C8281E', [0, 0.95, -1.15]) { turn: [-52, 0, 0], top: f.heat, sides: 4, glow: 0.7, repeat: { count: 9, turn: [0, 0, 40] } }], [0, 0.25, 0]),
], [0, 2, 0], [
  f.joint('Jaw', [
    s.box([0.85, 0.26, 1.7], scales, [0, -0.14, 0.8]) { bevel: 0.09 },
    s.box([0.6, 0.08, 1.4], f.ember, [0, 0, 0.7]) + f.lit,
    s.cone(0.22, 0.8, '#C8281E', [0, -0.55, 1]) { turn: [200, 0, 0], top: f.heat, sides: 4, glow: 0.7 },
  ], [0, -0.15, 0]),
  fx.tuned(f.flame(1.5), { direction: [0, 0.3, -1] }) { position: [0, 0.3, -1.2] },
])];

local hovering(y=0, z=0, pitch=0, gape=6) = { Body: { position: [0, y, z], rotation: [pitch, 0, 0] }, Jaw: [gape, 0, 0] };
local roaring = hovering(0.8, -0.3, -35, 45);
local breathing = hovering(-1, 0, 0, 40);
local crowning = hovering(neckHeight - 1.5, 0.7 - behindLane, 18, 22);
local headClips = {
  idle: f.loop(2, [hovering(), hovering(0.35, 0, 4, 14)]),
  attacks: [f.blow(hovering(), hovering(0.3, -0.8, -15, 50), hovering(-0.9, 1.3, 10, 0), 0.7, 1.3)],
  skills: [
    f.timed([[0, hovering()], [0.5, roaring], [0.9, breathing], [1.3, hovering(-0.6, -0.4)], [1.9, breathing], [2.1, breathing], [2.6, hovering()]]),
    f.timed([[0, hovering()], [0.5, roaring], [2, roaring], [2.5, hovering()]]),
  ],
  dead: f.timed([[0, hovering()], [0.7, hovering(2.5, 0, -20, 45)], [1.7, crowning { ease: 'InOutSine' }]]),
};
local meteors(at, around, count) = cues.scatter(at, '@bosses/dragon/meteor', count, every=0.28, spread=10, around=around);

local firstPhase = bodies.phase(kind, f.model(headClips, head, [0, 3.6, 1]), {
  class: 'Boss0A',
  enabled: false,
  deadTime: headSeconds,
  nextPartTF: 'DragonBody',
  intoPartTF: 'DragonBody/Torso',
  moveRangeStartTF: 'HeadNear',
  moveRangeEndTF: 'HeadFar',
  moveSpeed: 2,
  bodyRadius: 2,
  attackDistance: 1.6,
  attackCD: 2.5,
  skillMinCd: 3.2,
  skillMaxCd: 3.8,
  deadEffect: { Num: 1, AC: 'enemy/roar', spawnPointTF: 'Model/Body' },
}, [bodies.attack([fx.burst(f.ember, 1.3) { position: [0, 1, 3] }], force=10)], [
  bodies.skill([cues.shoot(at, '@bosses/dragon/dragonFire', [0, 0.8, 1.8]) for at in [0.9, 1.9]]),
  bodies.skill([cues.sound(0.3, 'enemy/roar'), meteors(0.5, [0, 0, 0], 7)]),
]);

// The second phase faces the camera: its +z is toward the lane, and its x runs along it.

local clawApart = 3.3;
local arm(side) = [
  s.sphere(0.95, ridge) { sides: 6 },
  s.cone(0.3, 1.3, gold, [side * 0.5, 1.1, 0]) { turn: [0, 0, side * -25], sides: 5 },
  s.tube([[0, 0, 0], [side * 1.9, -0.9, 0.9], [side * 1.5, -2.1, 2.6], [side * 1.2, -2.7, behindLane - 0.3]], [0.65, 0.6, 0.45, 0.5], scales) { top: ridge },
];
local claw = [
  s.sphere([0.85, 0.62, 0.8], scales) { top: ridge },
  s.group([s.tube([[0, 0.1, 0.5], [0, 0.15, 1.1], [0, -0.3, 1.45], [0, -0.85, 1.45]], [0.26, 0.22, 0.15, 0], ridge) { top: f.bone, sides: 5, repeat: { count: 4, turn: [0, 44, 0] } }]) { turn: [0, -66, 0] },
  s.sphere(0.42, f.ember, [0, 0.45, 0.25]) { top: f.heat, sides: 6 } + f.lit,
];
local armTree(name, side) = f.joint('Arm' + name, arm(side), [side * (clawApart - 1.2), 3.6, 0], [
  f.joint('Claw' + name, claw, [side * 1.2, -2.75, behindLane], [bodies.hurtSkin('..'), fx.glow(f.ember + '90', 2.6) { position: [0, 0.5, 0.3] }]) {
    components+: [
      { class: 'SphereCollider', radius: 1.1, isTrigger: true },
      { class: 'BossPart', boss0B: 'DragonBody', HurtEffectObjs: bodies.hurtEffects, hurtSkinEffectTF: 'HurtSkin' },
    ],
  },
]);
local wing = s.extrude([[0, 0], [1.5, 2.6], [5.5, 3.8], [7.5, 0.6], [5.8, 1.2], [5.2, -0.8], [3.8, 0.2], [2.8, -1.6], [1.6, -0.8]], 0.15, '#A8302A', [1, 3.2, -1.2]) { top: scales, turn: [0, 100, 0] };
local trunk = [f.joint('Torso', [
  s.lathe([[1.2, -9], [1.3, 0], [1.6, 1.8], [2.1, 3.4], [1.5, 4.4], [0.7, 4.9], [0.65, neckHeight + 0.3]], scales) { top: ridge, scale: [1, 1, 0.7] },
  s.box([1.3, 0.42, 0.4], gold, [0, -0.6, 0.85]) { bevel: 0.1, repeat: { count: 5, step: [0, 0.56, 0.06] } },
  s.sphere([0.6, 0.7, 0.4], f.ember, [0, 3, 1.3]) { top: f.heat, sides: 6 } + f.lit,
  wing + f.both,
  s.tube([[1, 3.2, -1.1], [2.5, 5.8, -1.35], [6.4, 7, -2.05], [8.4, 3.8, -2.4]], [0.3, 0.2, 0.04], gold) { sides: 4 } + f.both,
], children=[fx.glow(f.ember + 'A0', 4) { position: [0, 3, 1.8] }]), armTree('R', 1), armTree('L', -1)];

local reaching(right, left, rise=0) = { ArmR: [-right, 0, 0], ArmL: [-left, 0, 0], Torso: { position: [0, rise, 0] } };
local bodyClips = {
  idle: f.loop(2.4, [reaching(0, 2), reaching(2, 0, 0.12)]),
  skills: [
    f.timed([[0, {}], [0.6, reaching(45, 45, 0.4)], [1, reaching(48, 48, 0.4)], [1.12, reaching(-2, -2, -0.3)], [1.8, {}]]),
    f.timed([[0, {}], [0.5, reaching(0, 0, 0.6)], [2.2, reaching(0, 0, 0.6)], [2.7, {}]]),
    f.timed([[0, {}], [0.5, reaching(55, 0, 0.2)], [2.2, reaching(55, 0, 0.2)], [2.6, {}]]),
  ],
  dead: f.timed([[0, {}], [0.5, reaching(60, 50, 0.5)], [1, reaching(70, 75)]]),
};
local riseDepth = 10;
local rising = {
  name: 'Rise',
  position: [0, -riseDepth, 0],
  components: [{ class: 'ChangeTarget', TargetTF: '.', _Moves: [{ AddLocalV3: [0, riseDepth, 0], Duration: 1.4, NextInterval: 1.4 }] }],
  children: [f.model(bodyClips, trunk, [0, 3.6, 2.5]) + f.roaring],
};
// Turns a cue's forward along the lane, from under the middle of the body.
local onLane(heading, height=0) = { position: [0, height, behindLane], rotation: [0, heading, 0] };
local slam(side) = [
  cues.show(0.1, shots.mark(1.5, 1), [side * clawApart, 0, behindLane], 1.05),
  cues.show(1.12, shots.burst([fx.shockwave(f.ember, 2.6), fx.debris(ridge, 10, 0.35, 11)], kind.power(), 1.4, 'enemy/stomp'), [side * clawApart, 0, behindLane]),
  cues.shoot(1.12, '@bosses/dragon/clawWave', [0, 0, 0]) { position: [side * (clawApart + 1.9), 0.4, behindLane], rotation: [0, side * 90, 0] },
];

local secondPhase = bodies.phase(kind, rising { clips:: bodyClips }, {
  class: 'Boss0B',
  moveRangeStartTF: 'Left',
  moveRangeEndTF: 'Right',
  moveSpeed: 1.4,
  skillMinCd: 3.6,
  skillMaxCd: 4.8,
  deadEffect: { Num: 9, spawnRange: 3, spawnPointTF: 'Pyre' },
}, [], [
  bodies.skill(slam(1) + slam(-1), weight=2),
  bodies.skill([cues.sound(0.3, 'enemy/roar'), meteors(0.5, [0, 0, behindLane], 10)]),
  bodies.skill([cues.sound(0.3, 'skill/charge'), cues.lay(0.5, '@bosses/dragon/skyBolt', [-9, -6, -3, 0, 3, 6, 9], 0.22) + onLane(90, 0.5)]),
]);

{
  name: 'DragonLair',
  children: [
    firstPhase { name: 'Dragon', position: [0, 0, -1.5], rotation: [0, 180, 0], children+: [fx.shadow(1.6)] },
    secondPhase { name: 'DragonBody', active: false, position: [-behindLane, 0, 0], rotation: [0, 90, 0] },
    { name: 'Left', position: [0, 0, -5] },
    { name: 'HeadNear', position: [0, 0, -3] },
    { name: 'HeadFar', position: [0, 0, 1] },
    { name: 'Right', position: [0, 0, 5] },
    { name: 'Pyre', position: [-1, 3, 0] },
  ],
}
