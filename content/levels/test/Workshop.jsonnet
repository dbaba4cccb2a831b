// Level ground with a wall at its end, and the small pieces that no shipped level needs, each ready for a test to try.
// Those that start hidden are shown by the test that tries them.
local fx = import 'kit/effects.libsonnet';
local k = import 'kit/level.libsonnet';
local parts = import 'kit/level/parts.libsonnet';
local s = import 'kit/shapes.libsonnet';
local ui = import 'kit/ui.libsonnet';

local hidden = { active: false };
local sheet = s.mesh([s.quad(2, 2)]) { texture: 'fx/star' };

k.level(k.places.harbour(1), [k.run(200), k.goal()]) + [
  parts.solid('EndWall', 0, 2, 0, parts.skyHigh) + parts.at(60),
  {
    name: 'WorkshopPieces',
    position: [0, 1, 0],
    children: [
      fx.sparks('#FFB040', 12, 6) { name: 'Burnout', components+: [{ class: 'ParticleAutoDestroy', isOnlyHide: true }] },
      { name: 'Grower', components: [{ class: 'ParticleAutoScaler' }], children: [fx.sparks('#FFFFFF') { name: 'Sparks' }] },
      fx.looped(fx.sparks('#7CF5E4'), 0.5) { name: 'Timeless', components+: [{ class: 'unscale' }] },
      hidden { name: 'Flipbook', children: [{ name: 'Sheet', components: [sheet, { class: 'MaterialAnimation', t: 0.1, x: 2, y: 2 }] }] },
      { name: 'AnyWay', components: [{ class: 'LightRotate' }] },
      { name: 'Tipped', components: [{ class: 'ElementRotate90' }] },
      { name: 'Leader', position: [0, 0, 3] },
      { name: 'Follower', components: [{ class: 'SyncPositionAndRotation', targetTF: 'Leader' }] },
      { name: 'Bolt', position: [0, 0, 40], components: [{ class: 'EffectMove', Speed: 10, distroyEffect: '@props/blast', destroyEffect: '@props/scrap' }] },
      { name: 'Litter', position: [0, 0, 8], components: [{ class: 'SkillVanish', myTF: '.' }] },
      {
        name: 'Banner',
        components: [sheet, { class: 'ChangeMaterialOffest', x: 0.5 }, { class: 'BgMoveWithPlayer' }],
      },
      hidden {
        name: 'Replay',
        components: [
          { class: 'Animator', isUnscaled: true, states: [{ name: 'Sweep', seconds: 0.5, poses: [{ '.': [0, 0, 0] }, { '.': [0, 90, 0] }] }] },
          { class: 'PlayerCamera', FollowTargetTF: 'Leader' },
        ],
      },
      hidden { name: 'TimeLog', components: [{ class: 'PrintTimescale' }] },
    ],
  },
  // The screens' own motions, on bare rectangles where a test can time them.
  ui.overlay('WorkshopScreen', [
    ui.image('Pulse', 'ui/glow', [80, 80]) + hidden { components+: [{ class: 'Btnmask', isLightScal: true, lightScal: '.', ScaleV3: [1.5, 1.5, 1], time: 0.5 }] },
    ui.solid('Fading', '#FFFFFF') + hidden { components+: [{ class: 'DoImageColor', toColor: '#FF000000', time: 0.5 }] },
    ui.box('Sliding') + hidden { components+: [{ class: 'DoMoveRectAppear', GoalV3: [200, 0, 0], Time: 0.5, delay: 0.5 }] },
    ui.box('Shelf', [600, 100], [ui.box('Goods' + i) { at: [-300 + 120 * i, 0] } for i in std.range(0, 4)]) + hidden {
      components+: [{ class: 'DoShopMove', GoodsItems: ['Goods' + i for i in std.range(0, 4)] }],
    },
  ]),
]
