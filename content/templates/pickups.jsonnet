// Loot and power-ups. Each has its origin in its middle.
local fx = import 'kit/effects.libsonnet';
local s = import 'kit/shapes.libsonnet';

local figure(model, seconds, poses) = s.part('Figure', 'pickups/' + model) {
  layer: 'Effect',
  components+: [{ class: 'Animator', states: [{ name: 'Idle', seconds: seconds, loop: true, poses: poses }] }],
};

local loot(model, color, component) = {
  layer: 'Trigger',
  components: [
    { class: 'SphereCollider', radius: 0.55, isTrigger: true },
    fx.trail(color, 0.3, 0.18).components[0],
    { ExplodeRadiusMin: 0.4, ExplodeRadiusMax: 2.2, ExplodeHighMin: 0.6, ExplodeHighMax: 2, WaitForMoveTm: 0.6 } + component,
  ],
  children: [figure(model, 1.4, [{ at: 0 }, { at: 1, ease: 'Linear', '.': [0, 360, 0] }])],
};
local coin(model, color, kind) = loot(model, color, { class: 'Coin', _coinEnum: kind, coinAC: 'pickup/coin' }) { tag: 'Coin' };

// An emblem that sways in a bubble.
local powerUp(model, color, component) = {
  layer: 'Trigger',
  components: [{ class: 'SphereCollider', radius: 0.8, isTrigger: true }, { class: 'Prop' } + component],
  children: [
    figure(model, 1.6, [{ '.': { position: [0, side * 0.06, 0], rotation: [0, side * 28, 0] } } for side in [-1, 1]]),
    {
      name: 'Bubble',
      layer: 'Effect',
      components: [s.mesh([s.ring(0.45, 0.72, color + '00') { top: color + 'C0' }, s.ring(0.7, 0.75, '#FFFFFFE0')]) { blend: 'Alpha', unlit: true }],
    },
    fx.glow(color + '70', 2.6),
  ],
};

{
  silverCoin: coin('silverCoin', '#DCE8FF', 'SilverCoin'),
  goldCoin: coin('goldCoin', '#FFD25A', 'GoldCoin'),
  diamond: loot('diamond', '#5CC8FF', { class: 'Diamond', coinAC: 'pickup/diamond' }),

  shield: powerUp('shield', '#5CC8FF', { propEnum: 'Shield', effectAC: 'hero/shield' }),
  heal: powerUp('heal', '#74E860', { propEnum: 'Hp', effectAC: 'pickup/heal' }),
  magnet: powerUp('magnet', '#FF8C9C', { propEnum: 'Magnet', effectAC: 'pickup/power' }),
  converter: powerUp('converter', '#FFD25A', { propEnum: 'ChangeCoin', effectAC: 'pickup/power' }),
  bomb: powerUp('bomb', '#FF7A2F', { propEnum: 'Bomb', effectRadius: 14, effectObj: '@hero_effects/pickupBlast', effectAC: 'skill/explosion' }),
}
