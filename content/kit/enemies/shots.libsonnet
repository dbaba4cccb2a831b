// Templates for what enemies throw at the hero. `power` comes from tables/enemies, and `look` is a list of objects.
local fx = import 'kit/effects.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local s = import 'kit/shapes.libsonnet';

local danger = f.danger;
local painted(look) = std.map(f.painted, look);
local lasting(seconds) = { class: 'DelayDestroy', delayTime: seconds };
local harm(power, fields) = { class: 'Bullet0', selfType: 'Enemy' } + power + fields;
// A bullet moves twice in each step.
local flying(speed) = { attackMode: 'Collider', speed: speed / 2 };

{
  solid(shapes):: s.part('Shape', shapes) { layer: 'Bullet' },
  spinning(shapes, degreesASecond=720):: $.solid(shapes) { components+: [f.spinner([degreesASecond, 0, 0])] },
  fireball(radius):: $.solid([s.sphere(radius, danger) + f.lit, s.sphere([radius * 1.2, radius * 0.65, radius * 0.65], f.heat) + f.lit]) {
    children: [fx.trail(f.ember, radius * 3.5)],
  },
  // Add one to a flyer or its shot, so that its speeds count from the running hero. A boss's shot keeps pace only in
  // the endless mode: in a chapter the hero can stop, and let it by.
  paced:: { components+: [{ class: 'SyncMove' }] },
  pacedInEndless:: { components+: [{ class: 'FollowMove' }] },

  // Marks the ground where something is about to strike.
  mark(radius, seconds)::
    fx.group('Mark', [
      fx.flare('Rim', [
        s.ring(radius * 0.86, radius, danger, [0, 0.07, 0]) + s.flat { sides: 16 },
        s.lathe([[radius, 0.05], [radius, 0.9]], danger + 'C0') { top: danger + '00', sides: 16 },
      ], seconds, { blend: 'Alpha', colors: ['#FFFFFF', '#FFFFFFA0', '#FFFFFF', '#FFFFFFA0', '#FFFFFF'] }),
      fx.flare('Fill', [s.ring(0, radius, danger + '90', [0, 0.06, 0]) + s.flat { sides: 16 }], seconds, { blend: 'Alpha', sizes: [0.1, 1], colors: ['#FFFFFF'] }),
    ]),

  // Marks the way of a charge with arrows.
  track(length, seconds)::
    local arrow = s.extrude([[0, 0.7], [0.6, 0], [0, -0.7], [0.4, -0.7], [1, 0], [0.4, 0.7]], 0.02, danger + 'C0', [0, 0.06, 1]);
    fx.flare('Track', [arrow + s.flat + f.lit { repeat: { count: length - 1, step: [0, 0, 1] } }], seconds, { blend: 'Alpha', sizes: [0.3, 1, 1], growth: [0, 0, 1] }),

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
    children: painted(look),
  },
  // Runs along the ground, low enough to jump.
  wave(power, speed, seconds=1)::
    local crest = s.extrude([[0.45, 0], [0.3, 0.6], [-0.15, 1.1], [-0.05, 0.55], [-0.5, 0.7], [-0.4, 0.3], [-1, 0]], 0.5, danger, [0, -0.4, 0])
                  { top: f.heat, glow: 1, bevel: 0.2 };
    $.bullet([$.solid([crest]), fx.wake(f.ember, 0.5)], power, speed, 0.4, seconds, 'enemy/stomp'),
  // Falls as it flies, and becomes `blast` where it lands.
  lob(look, speed, blast, drag=0):: {
    layer: 'Bullet',
    components: [
      { class: 'Rigidbody', drag: drag },
      { class: 'SphereCollider', radius: 0.2, isTrigger: true },
      // It hits nobody itself: that is left to the blast.
      harm({}, flying(speed) { sceneAffectMode: 'Destroy', isAutoDestroy: true, autoDestroyDelayTime: 3, bornAC: 'enemy/swing', destroyEffectObj: blast }),
    ],
    children: painted(look),
  },
  // Hits all around once, each time it is shown: a part of a skill.
  burst(look, power, radius, sound='skill/explosion'):: {
    components: [harm(power, { attackMode: 'Once', attackRadius: radius, isPenetrateTarget: true, forceV3: [0, 6, 0], bornAC: sound })],
    children: painted(look),
  },
  // Burns whoever stands in it for as long as it is shown: a part of a skill.
  burn(look, power, radius, every):: {
    components: [harm(power, { attackMode: 'Loop', attackCd: every, attackRadius: radius, isPenetrateTarget: true })],
    children: painted(look),
  },
  // Add it to either to make a template of it.
  lasting(seconds):: { components+: [lasting(seconds)] },
  // A burst that marks its place `delay` seconds ahead. `omen` is shown meanwhile.
  strike(look, power, radius, delay=0.8, sound='skill/explosion', omen=[]):: {
    components: [
      { class: 'MoveParent', moveSteps: [{ Obj: 'Omen', isHideWithDelayTime: true, hideDelayTime: delay }, { Obj: 'Blast' }] },
      lasting(delay + 1),
    ],
    children: [
      { name: 'Omen', active: false, children: painted([$.mark(radius, delay + 0.05)] + omen) },
      $.burst(look, power, radius, sound) { name: 'Blast', active: false },
    ],
  },
  // An omen: a model that comes down from the sky just in time.
  falling(shapes, delay=0.8, height=9, seconds=0.45)::
    fx.flare('Falling', shapes, seconds, { delay: delay - seconds, blend: 'Opaque', colors: ['#FFFFFF'], direction: [0, -1, 0], spread: 0, startSpeed: height / seconds })
    { position: [0, height, 0] },
  // Only to be seen.
  effect(look, seconds=1):: { components: [lasting(seconds)], children: painted(look) },
}
