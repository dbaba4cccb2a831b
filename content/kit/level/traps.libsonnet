// Mix-ins that put a hazard into a section. Each is cleared by one jump whose top is over `at`.
local fx = import 'kit/effects.libsonnet';
local parts = import 'kit/level/parts.libsonnet';
local s = import 'kit/shapes.libsonnet';

local damage = parts.damage(0.08);
local standing(at, object) = { things+: [{ name: object.name, children: [object] } + parts.at(at, self.heightAt(at))] };

// The trigger is smaller than the model, so that a graze is forgiven.
local hazard(name, model, length, height) = parts.trigger(name, -length / 2, length / 2, 0, height) { components+: [s.mesh(model)] };
// A bomb clears these away.
local breakable(effect, fields={}) = {
  tag: 'DangerProp',
  components+: [{ class: 'SceneProp', attackWithLevels: damage, dead: { EffectObj: effect, AC: 'prop/crate' } } + fields],
};
local hurting = { components+: [{ class: 'TriggerAttack', attackBase: damage[0], addAttackWithLevel: damage[1] - damage[0] }] };
local spinning(seconds) = { class: 'DoRotate', RotateV3: [-360, 0, 0], time: seconds, IsLoop: true };
// Sets its sibling `target` off when the hero is `lead` before the trap.
local switch(target, effect, lead) =
  parts.tripwire('Switch', -lead) { components+: [{ class: 'TriggerEffect', effectTarget: target, _effectEnum: effect }] };

local spikes = hazard('Spikes', 'props/spikes', 1.4, 0.7) + breakable('@props/scrap');
local mine = hazard('Mine', 'props/mine', 0.8, 1) + breakable('@props/blast', { isTriggerDead: true, dead+: { AC: 'skill/explosion' } }) + {
  children: [fx.flame(size=0.3) { position: [0, 1.4, 0.25] }],
};

{
  models:: { spikes: spikes, mine: mine },

  spikes(at):: standing(at, spikes),
  // It goes off at a touch.
  mine(at):: standing(at, mine),

  // Spikes that shoot out of a marked plate as the hero comes near.
  ambush(at):: standing(at, s.part('Ambush', 'props/plate', children=[
    spikes { position: [0, -1.1, 0], components+: [{ class: 'grounTrap', trap_type: 'elevlatorU', R: 9, speed: 0.2, Diretion: [0, 1.1, 0] }] },
  ])),

  // A blade that runs to and fro in a slot.
  saw(at):: standing(at, s.part('Saw', 'props/slot', children=[
    parts.trigger('Carriage', -0.5, 0.5, 0, 0.8) + hurting + parts.at(-0.7) + {
      components+: [{ class: 'DoMove', addLocalMoveV3: [0, 0, 1.4], time: 0.7, isLoop: true }],
      children: [
        s.part('Blade', 'props/sawBlade', [0, 0.2, 0]) { components+: [spinning(0.5)] },
        fx.looped(fx.sparks('#FFB040', 4, 6), 0.15) { position: [0.2, 0.1, 0.7] },
      ],
    },
  ])),

  fire(at):: standing(at, hazard('Fire', 'props/brazier', 1.2, 1.1) + hurting + {
    children: [parts.blaze(1) + parts.at(0, 0.35)],
  }),

  // A spiked drum that rolls toward the hero and comes to rest at `at`.
  roller(at):: standing(at, {
    name: 'Roller',
    children: [
      switch('Drum', 'Move', 15),
      parts.trigger('Drum', -0.5, 0.5, 0, 1.2) + hurting + parts.at(5) + {
        components+: [{ class: 'DoMove', enabled: false, addLocalMoveV3: [0, 0, -5], time: 1.5 }],
        children: [s.part('Model', 'props/drum', [0, 0.75, 0]) { components+: [spinning(0.9)] }],
      },
    ],
  }),

  // A spiked weight that drops on to the lane ahead of the hero.
  deadfall(at):: standing(at, {
    name: 'Deadfall',
    children: [
      switch('Weight', 'UseGravity', 10),
      s.part('Mark', 'props/plate'),
      {
        name: 'Weight',
        position: [0, 5.4, 0],
        components: [
          { class: 'Rigidbody', useGravity: false, freezeX: true, freezeZ: true },
          { class: 'BoxCollider', center: [0, 0.6, 0], size: [1, 1.2, 1] },
        ],
        children: [hazard('Spikes', 'props/weight', 1.1, 1.2) + hurting],
      },
      s.part('Chain', 'props/chain', [0, 6.7, 0]),
    ],
  }),

  // A spiked post that keels over across the lane.
  topple(at):: standing(at, {
    name: 'Topple',
    children: [
      switch('Post', 'Rotate', 9.5),
      {
        name: 'Post',
        position: [-2.2, 0.45, 0],
        components: [s.mesh('props/spikedPost'), { class: 'DoRotate', enabled: false, RotateV3: [0, 0, -90], time: 0.4 }],
      },
      parts.trigger('Spikes', -0.45, 0.45, 0, 0.9) + hurting,
    ],
  }),
}
