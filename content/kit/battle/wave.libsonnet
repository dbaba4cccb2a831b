// A breaking wave that runs forward, as a list of effects.
local fx = import 'kit/effects.libsonnet';
local s = import 'kit/shapes.libsonnet';

local curl = [
  [-1, 0],
  [-0.62, 0.2],
  [-0.38, 0.55],
  [-0.18, 0.86],
  [0.08, 1],
  [0.34, 0.94],
  [0.5, 0.74],
  [0.44, 0.56],
  [0.34, 0.7],
  [0.2, 0.72],
  [0.1, 0.56],
  [0.12, 0.28],
  [0.36, 0],
];

function(color, foam, height, seconds) [
  fx.flare('Wave', [
    s.extrude(curl, 0.1, color + '70') { top: foam + 'E0', glow: 1 },
    s.extrude(curl, 0.1, color + '90', [0.12, 0, -0.3]) { top: foam + 'C0', glow: 1, scale: [1, 0.6, 0.75] },
  ], seconds, { blend: 'Alpha', startSize: height, sizes: [0.3, 0.9, 1, 1, 0.9] }),
  fx.tuned(fx.wake(foam, 0.7, 70), { startSpeed: 4, gravityModifier: 1.5, area: [0.3, 0.3, 0.6] }) { position: [0, 0.8 * height, 0.2 * height] },
]
