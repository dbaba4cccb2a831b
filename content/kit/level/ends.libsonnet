// How a level begins and ends, and the tutorial's triggers.
local fx = import 'kit/effects.libsonnet';
local parts = import 'kit/level/parts.libsonnet';
local s = import 'kit/shapes.libsonnet';

// Floor beyond each end, so that even the widest screen never sees the edge of the world.
local margin = 24;

{
  start():: parts.section(12) {
    floors: [{ from: -margin, to: 12, top: 0 }],
    things: [parts.point('StartPoint', 0, 0.05), s.part('Banner', 'props/banner', [-1.9, 0, -2])],
  },

  // Every chapter ends with one, a boss's too.
  goal():: parts.section(8 + 2 * margin) {
    things: [
      parts.tripwire('WinPoint', 8) {
        components+: [{ class: 'WinPoint' }, s.mesh('props/beacon')],
        children: [parts.blaze(1.3) { position: [-1.8, 3.3, 0] }, fx.aura('#FFE9A8', 1.6)],
      },
      parts.solid('End', 8 + margin, 9 + margin, 0, parts.skyHigh),
    ],
  },

  // The way from a pure-attack stage to the next.
  portal():: parts.section(8 + margin) {
    things: [{
      name: 'Portal',
      children: [
        { copy: '@props/gateway' } + parts.at(8),
        parts.tripwire('PortalToNext', 8) {
          components+: [
            { class: 'PureAttackNextPortal', holeEffectObj: '@props/warp', endPointTF: '.', rootNode: '../../..' },
          ],
        },
        // A backdrop has no end, so it would stand among the next stage's while this one lingers.
        parts.tripwire('Curtain', 8) { components+: [{ class: 'TriggerEffect', effectTarget: 'StageBackdrop', _effectEnum: 'Move' }] },
      ],
    }],
  },

  // Mix-in: the run tutorial's trigger number `nth`, from 0.
  lesson(nth, at):: {
    things+: [parts.tripwire('Lesson', at) { components+: [{ class: 'GameTeach', gameTeachI: nth, isStartGameTeach: nth == 0 }] }],
  },
}
