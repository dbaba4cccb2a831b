// Templates for what enemies throw at the hero. `power` comes from tables/enemies, and `look` is a list of objects.
local fx = import 'kit/effects.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local s = import 'kit/shapes.libsonnet';

local danger = '#FF3B1E';
local lasting(seconds) = { class: 'DelayDestroy', delayTime: seconds };
local harm(power, fields) = { class: 'Bullet0', selfType: 'Enemy' } + power + fields;
// A bullet moves twice in each step.
local flying(speed) = { attackMode: 'Collider', speed: speed / 2 };
local burst(power, radius, sound) =
  harm(power, { attackMode: 'Once', attackRadius: radius, isPenetrateTarget: true, forceV3: [0, 6, 0], bornAC: sound });

{
  solid(shapes):: s.part('Shape', shapes) { layer: 'Bullet' },
  spinning(shapes, degreesASecond=720):: $.solid(shapes) { components+: [f.spinner([degreesASecond, 0, 0])] },
  // Add it to whatever belongs to an enemy of the fly sections: in the endless mode it keeps pace with the hero.
  paced:: { components+: [{ class: 'FollowMove' }] },

  // Marks the ground where something is about to strike.
  mark(radius, seconds)::
    fx.group('Mark', [
      fx.flare('Rim', [
        s.ring(radius * 0.86, radius, danger, [0, 0.07, 0]) + s.flat { sides: 16 },
        s.lathe([[radius, 0.05], [radius, 0.6]], danger + 'B0') { top: danger + '00', sides: 16 },
      ], seconds, { blend: 'Alpha', colors: ['#FFFFFF60', '#FFFFFF', '#FFFFFF90', '#FFFFFF', '#FFFFFF90', '#FFFFFF'] }),
      fx.flare('Fill', [s.ring(0, radius, '#FF8A3080', [0, 0.06, 0]) + s.flat { sides: 16 }], seconds, { sizes: [0.1, 1], colors: ['#FFFFFF'] }),
    ]),

  // Flies straight until it hits the hero.
  bullet(look, power, speed, radius=0.25, seconds=2, sound='enemy/shoot', end='@enemies/effects/shotEnd'):: {
    layer: 'Bullet',
    components: [harm(power, flying(speed) {
      attackRadius: radius,
      forceType: 'RelativeSelf',
      forceV3: [0, 0, 4],
      isAutoDestroy: true,
      autoDestroyDelayTime: seconds,
      bornAC: sound,
      destroyEffectObj: end,
    })],
    children: look,
  },
  // Runs along the ground, low enough to jump.
  wave(color, power, speed, seconds=1)::
    local crest(scale, shade) = s.extrude([[0.45, 0], [0.3, 0.6], [-0.15, 1.1], [-0.05, 0.55], [-0.5, 0.7], [-0.4, 0.3], [-1, 0]], 0.5, shade, [0, -0.4, 0])
                                { scale: scale, top: '#FFE9A0', glow: 1, bevel: 0.2 };
    $.bullet([$.solid([crest([1, 1, 1], color)]), fx.glow(color, 2.4), fx.wake(color, 0.5)], power, speed, 0.4, seconds, 'enemy/stomp'),
  // Falls as it flies, and becomes `blast` where it lands.
  lob(look, speed, blast, drag=0):: {
    layer: 'Bullet',
    components: [
      { class: 'Rigidbody', drag: drag },
      { class: 'SphereCollider', radius: 0.2, isTrigger: true },
      // It hits nobody itself: that is left to the blast.
      harm({}, flying(speed) { sceneAffectMode: 'Destroy', isAutoDestroy: true, autoDestroyDelayTime: 3, bornAC: 'enemy/swing', destroyEffectObj: blast }),
    ],
    children: look,
  },
  blast(look, power, radius, sound='skill/explosion'):: { components: [burst(power, radius, sound), lasting(1)], children: look },
  // A blast that marks its place `delay` seconds ahead. `omen` is shown meanwhile.
  strike(look, power, radius, delay=0.8, sound='skill/explosion', omen=[]):: {
    components: [
      { class: 'MoveParent', moveSteps: [{ Obj: 'Omen', isHideWithDelayTime: true, hideDelayTime: delay }, { Obj: 'Blast' }] },
      lasting(delay + 1),
    ],
    children: [
      { name: 'Omen', active: false, children: [$.mark(radius, delay + 0.05)] + omen },
      { name: 'Blast', active: false, components: [burst(power, radius, sound)], children: look },
    ],
  },
  // An omen: a model that comes down from the sky just in time.
  falling(shapes, delay=0.8, height=9, seconds=0.45)::
    fx.flare('Falling', shapes, seconds, { delay: delay - seconds, blend: 'Opaque', colors: ['#FFFFFF'], direction: [0, -1, 0], spread: 0, startSpeed: height / seconds })
    { position: [0, height, 0] },
  // Burns whoever stands in it.
  pool(look, power, radius, seconds, every=0.7):: {
    components: [harm(power, { attackMode: 'Loop', attackCd: every, attackRadius: radius, isPenetrateTarget: true }), lasting(seconds)],
    children: look,
  },
  // Only to be seen.
  effect(look, seconds=1):: { components: [lasting(seconds)], children: look },
}
