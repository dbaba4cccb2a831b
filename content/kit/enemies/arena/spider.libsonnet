// A scuttling machine that sows the floor with mines.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').spider;

local shell = '#443C5C';
// Two legs of one side, which step together.
local legs(side, reaches) = [
  s.tube([[side * 0.2, 0, z * 0.2], [side * 0.5, 0.5, z * 0.55], [side * 0.7, -0.05, z * 0.9], [side * 0.72, -0.62, z]], [0.06, 0.075, 0.06, 0.01], f.soot) { sides: 4, top: f.steel }
  for z in reaches
];
local joints = [f.joint('Body', [
  s.sphere([0.32, 0.24, 0.4], shell, [0, 0, 0.15]) { sides: 6 },
  s.sphere(0.075, f.heat, [0.17, 0.1, 0.44]) { sides: 4, repeat: { count: 2, step: [0.09, 0.02, -0.14] } } + f.lit + f.both,
  s.tube([[0.12, -0.05, 0.45], [0.14, -0.08, 0.7], [0.06, -0.32, 0.76]], [0.07, 0.05, 0], f.bone) { sides: 4 } + f.both,
], [0, 0.62, 0], [
  f.joint('Belly', [
    s.sphere([0.42, 0.42, 0.55], shell, [0, 0.2, -0.45]) { top: '#685C88' },
    s.cylinder(0.41, 0.07, f.ember, [0, 0.2, -0.3]) { turn: [90, 0, 0], repeat: { count: 2, step: [0, 0, -0.28] } } + f.lit,
    s.cone(0.14, 0.3, f.brass, [0, 0.2, -1.08]) { turn: [-90, 0, 0], sides: 5 },
  ], [0, 0.05, -0.15]),
  f.joint('LegsA', legs(1, [1.1, -0.4]) + legs(-1, [0.45, -1.05])),
  f.joint('LegsB', legs(-1, [1.1, -0.4]) + legs(1, [0.45, -1.05])),
])];

local stride(a, lift) = { LegsA: { position: [0, std.max(lift, 0), a] }, LegsB: { position: [0, std.max(-lift, 0), -a] } };
local reared = { Body: { position: [0, 0.3, -0.2], rotation: [-32, 0, 0] }, Belly: [25, 0, 0] };
local laying(swell) = { Body: [8, 0, 0], Belly: { rotation: [75, 0, 0], scale: swell } };
local clips = {
  idle: f.loop(1.1, [{}, { Belly: { rotation: [6, 0, 0], scale: 1.05 } }]),
  walk: f.loop(0.3, [stride(0.16, 0), stride(0, -0.12), stride(-0.16, 0), stride(0, 0.12)]),
  attacks: [f.blow({}, reared, { Body: { position: [0, 0, 0.45], rotation: [8, 0, 0] } }, 0.5, 0.9)],
  skills: [f.timed([[0, {}], [0.3, laying(1)], [0.6, laying(1.25)], [0.7, laying(0.85)], [1.1, {}]])],
  hurts: f.flinches(0.3, 12),
  dead: f.keelOver(0.2, { LegsA: { scale: 0.7 }, LegsB: { scale: 0.7 } }),
};

local armingSeconds = 0.9;
local mine = [
  s.lathe([[0.42, 0], [0.36, 0.16], [0.16, 0.26], [0, 0.26]], f.soot) { top: f.iron },
  s.cone(0.06, 0.26, f.steel, [0.3, 0.26, 0]) { turn: [0, 0, -35], sides: 4, repeat: { count: 6, turn: [0, 60, 0] } },
  s.sphere(0.13, f.danger, [0, 0.28, 0]) { sides: 5 } + f.lit,
];

{
  spider: bodies.arena(
    kind,
    f.model(clips, joints, [0, 1.5, 0.4]),
    [0.6, 1.2],
    { moveSpeed: 3.2, attackDistance: 1.3, attackCD: 2, skillCD: 5.5 },
    attacks=[bodies.attack([fx.thrust(f.ember, 1.4) { position: [0, 0.6, 0.7] }])],
    skills=[bodies.skill([cues.sound(0.6, 'enemy/shoot'), cues.lay(0.68, '@enemies/arena/mine', [2.2])])]
  ),
  mine: {
    components: [
      { class: 'ChangeGameObject', TargetTFs: ['Fuse'], onEnableChange: { hideTarget: { isHide: true }, showTarget: { isShow: true, delayTime: armingSeconds } } },
      { class: 'DelayDestroy', delayTime: 6 },
    ],
    children: [shots.solid(mine), shots.mark(0.7, armingSeconds), {
      name: 'Fuse',
      active: false,
      layer: 'Trigger',
      tag: 'DangerProp',
      components: [
        { class: 'SphereCollider', radius: 0.4, isTrigger: true },
        { class: 'SceneProp', attackWithLevels: kind.attackByLevel, isTriggerDead: true, dead: { EffectObj: '@enemies/arena/mineBlast', AC: 'skill/explosion', TF: '..' } },
      ],
      children: [fx.looped(fx.flash(f.danger, 1.8, 0.35), 0.5) { position: [0, 0.3, 0] }],
    }],
  },
  mineBlast: shots.effect([fx.explosion(f.ember, 1.2)]),
}
