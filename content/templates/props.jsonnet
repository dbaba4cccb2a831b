// The effects of the level kit's props.
local fx = import 'kit/effects.libsonnet';
local s = import 'kit/shapes.libsonnet';

local timber = '#9A6A42';
local aqua = '#7CF5E4';
local brief(effects, seconds=1) = { components: [{ class: 'DelayDestroy', delayTime: seconds }], children: effects };
local raised(effect, y) = effect { position: [0, y, 0] };

{
  splinters: brief([fx.tuned(fx.debris(timber, 10, 0.5, 3), { area: [1.5, 0, 0.8] }), fx.dust()]),
  brokenDoor: brief([
    raised(fx.tuned(fx.debris(timber, 26, 0.7, 14), { area: [1.5, 2, 0.2], direction: [0, 0.4, 1], spread: 40 }), 2.2),
    raised(fx.smoke('#D8CDB8', 10, 1.8), 1.5),
    raised(fx.hit('#FFE9A8', 2), 1.4),
  ]),
  scrap: brief([raised(fx.debris('#C4CEDE'), 0.4), raised(fx.hit('#FFB040'), 0.4)]),
  blast: brief([raised(fx.explosion(), 0.6)]),
  bounce: brief([fx.shockwave(aqua, 2), raised(fx.sparks(aqua), 0.4)]),
  warp: brief([fx.pillar(aqua, 0.7, 9, 1), raised(fx.burst(aqua, 2.6), 1.6), fx.shockwave(aqua)], 1.5),
  // The pit that asked for it hides it.
  revive: { children: [fx.pillar('#FFE9A8', 0.9, 7, 1.4), fx.delayed(fx.shockwave('#FFE9A8', 2), 1), raised(fx.gather('#FFE9A8', 2, 1), 1)] },

  gateway: {
    children: [
      s.part('Ring', 'props/gateway', [-0.9, 2.3, 0]) { components+: [{ class: 'DoRotate', RotateV3: [360, 0, 0], time: 12, IsLoop: true }] },
      fx.glow(aqua + '90', 3) { position: [-0.8, 2.3, 0] },
      fx.looped(fx.gather(aqua, 2, 1), 1) { position: [-0.6, 2.3, 0] },
    ],
  },
}
