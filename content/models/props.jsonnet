// What the level kit builds its sections from. They stand in every place, so they keep to iron, timber and gold, and
// whatever hurts has something red on it.
local s = import 'kit/shapes.libsonnet';

local iron = '#39415A';
local darkIron = '#232838';
local steel = '#C4CEDE';
local timber = '#9A6A42';
local oldTimber = '#6E4C34';
local stone = '#7C8294';
local gold = '#E8B84A';
local danger = '#FF4A36';
local ember = '#FF7A2F';
local teal = '#35C9C0';
local lit = { glow: 1 };

local along(count, step) = { repeat: { count: count, step: [0, 0, step] } };
local across(count, step) = { repeat: { count: count, step: [step, 0, 0] } };
local upward(count, step) = { repeat: { count: count, step: [0, step, 0] } };
// About the x axis, which points at the camera.
local wheel(count) = { repeat: { count: count, turn: [360 / count, 0, 0] } };
local axle(radius, length, color, at=[0, 0, 0]) = s.cylinder(radius, length, color, at) { turn: [0, 0, 90], sides: 12 };
local spike(radius, height, at) = s.cone(radius, height, steel, at) { top: danger, sides: 4 };

// Fits what is drawn from x = -2.3 to 2.3 on to the ground, which has less before the lane than behind it.
local spanning(shapes) = [s.group(shapes, [-0.5, 0, 0]) { scale: [0.78, 1, 1] }];

local sign(color, symbol) = [
  s.box([0.14, 1.9, 0.14], oldTimber, [0, 0.95, 0]),
  s.extrude([[0, -0.66], [0.66, 0], [0, 0.66], [-0.66, 0]], 0.1, darkIron, [0.1, 2, 0]),
  s.extrude([[0, -0.56], [0.56, 0], [0, 0.56], [-0.56, 0]], 0.1, color, [0.14, 2, 0]) { glow: 0.6 },
  s.group(symbol, [0.2, 2, 0]),
];
local arrow = [[-0.09, -0.3], [0.09, -0.3], [0.09, 0.04], [0.24, 0.04], [0, 0.34], [-0.24, 0.04], [-0.09, 0.04]];

{
  // Signs and lights.

  pitSign: sign('#FFC23C', [s.box([0.06, 0.38, 0.11], darkIron, [0, 0.1, 0]), s.box([0.06, 0.11, 0.11], darkIron, [0, -0.24, 0])]),
  climbSign: sign(teal, [s.extrude(arrow, 0.06, darkIron)]),
  lamp: [
    s.cylinder(0.22, 0.3, darkIron, [0, 0.15, 0]) { taper: [0.5, 0.5] },
    s.tube([[0, 0, 0], [0, 2.8, 0], [0, 3.15, 0.25], [0, 2.95, 0.55]], [0.07, 0.05], iron),
    s.lathe([[0.08, -0.3], [0.24, -0.14], [0.24, 0.14], [0.08, 0.3]], '#FFC878', [0, 2.55, 0.55]) { glow: 0.8 },
    s.cone(0.3, 0.2, darkIron, [0, 2.88, 0.55]),
  ],
  banner: [
    s.cylinder(0.3, 0.3, stone, [0, 0.15, 0]) { taper: [0.6, 0.6] },
    s.cylinder(0.06, 4.4, iron, [0, 2.2, 0]),
    s.cone(0.13, 0.45, gold, [0, 4.6, 0]),
    s.box([0.08, 0.08, 1.3], gold, [0, 4.2, -0.55]),
    s.extrude([[-1.1, 4.15], [-0.1, 4.15], [-0.1, 1.9], [-0.6, 2.3], [-1.1, 1.9]], 0.04, '#1E7F86') { top: teal },
    s.extrude([[0, -0.42], [0.26, 0], [0, 0.42], [-0.26, 0]], 0.08, gold, [0, 3.35, -0.6]),
  ],
  beacon: [
    s.lathe([[1, 0], [1, 0.3], [0.6, 0.45], [0.38, 0.9], [0.3, 2.5], [0.45, 2.7]], stone, [-1.8, 0, 0]),
    s.lathe([[0.35, 2.65], [0.85, 3.05], [0.95, 3.4], [0.75, 3.35]], gold, [-1.8, 0, 0]),
  ] + [
    s.extrude([[side * p[0], p[1]] for p in [[0.3, 1.7], [1.2, 2.1], [0.9, 2.25], [1.8, 2.8], [1.4, 2.9], [2.2, 3.9], [0.9, 3], [0.3, 2.5]]], 0.16, gold, [-1.9, 0, 0]) { top: '#FFE9A8', glow: 0.3 }
    for side in [-1, 1]
  ] + spanning([s.box([4.6, 0.04, 0.5], '#FFE9A8', [0, 0.02, 0]) + lit]),

  // Floors.

  plank: spanning([
    s.box([4.6, 0.22, 0.92], timber, [0, -0.11, 0]) { bevel: 0.04 },
    s.box([0.24, 0.26, 1.02], oldTimber, [2.1, -0.3, 0]) { mirror: true },
  ]),
  // 1 high, to be stretched.
  trestle: spanning([s.box([0.3, 1, 0.3], oldTimber, [2.05, 0.5, 0]) { mirror: true }]),
  rottenSpan: spanning([
    s.box([4.2, 0.24, 0.58], oldTimber, [0, -0.12, -0.66]) { rough: 0.05, top: timber } + along(3, 0.66),
    s.box([0.14, 0.14, 2], darkIron, [1.9, -0.3, 0]) { mirror: true },
    s.box([0.14, 1.2, 0.14], oldTimber, [-2, 0.5, 0]),
    s.tube([[-2, 0.8, -1], [-2, 1, 0], [-2, 0.8, 1]], [0.04], '#C9A56A'),
  ]),
  looseStone: spanning([
    s.box([4.2, 0.5, 2.85], stone, [0, -0.25, 0]) { bevel: 0.1 },
    s.box([3.6, 1, 2.5], iron, [0, -1, 0]) { turn: [180, 0, 0], taper: [0.4, 0.3], rough: 0.12 },
    s.extrude(arrow, 0.06, ember, [2.12, -0.26, -0.8]) { turn: [180, 0, 0], scale: [0.6, 0.6, 0.6] } + lit + along(3, 0.8),
  ]),
  lift: spanning([
    s.box([4.8, 0.5, 4.9], iron, [0, -0.25, 2.5]) { bevel: 0.08 },
    s.box([4.9, 0.12, 4.96], gold, [0, -0.14, 2.5]),
    s.extrude(arrow, 0.06, teal, [2.44, -0.75, 1.3]) + lit + along(3, 1.2),
    s.box([4.8, 0.8, 4.2], darkIron, [0, -0.8, 2.5]),
    s.cylinder(0.7, 16, steel, [0.8, -9, 2.5]) { sides: 10 },
    s.cylinder(0.85, 0.3, iron, [0.8, -2, 2.5]) { sides: 10 } + upward(6, -1.4),
  ]),

  // Rides.

  // About the end of its rope; the pole is 1 high, to be stretched.
  mast: [
    s.box([2.3, 0.2, 0.2], timber, [-0.95, 0.25, 0]),
    axle(0.3, 0.14, gold),
    axle(0.1, 0.24, darkIron),
    s.cone(0.2, 0.6, gold, [-1.9, 0.6, 0]),
  ],
  pole: [s.cylinder(0.16, 1, oldTimber, [0, 0.5, 0])],
  spring: [
    s.cylinder(0.6, 0.08, darkIron, [0, 0.04, 0]) { sides: 12 },
    s.cylinder(0.32, 0.04, steel, [0, 0.12, 0]) + upward(3, 0.07),
    s.cylinder(0.55, 0.1, teal, [0, 0.33, 0]) { sides: 12, bevel: 0.03, glow: 0.7 },
    s.extrude(arrow, 0.04, '#B8FFF4', [0, 0.85, 0.1]) { turn: [30, 0, 0] } + lit,
  ],

  // Doors. The side camera sees them nearly edge on, so each has depth along the lane.

  doorFrame: spanning([
    s.box([0.7, 4.6, 1.3], stone, [-2.2, 2.3, 0]) { bevel: 0.1 },
    s.box([5.2, 0.7, 1.7], iron, [0, 4.85, 0]) { bevel: 0.1 },
    s.box([5.3, 0.12, 1.8], gold, [0, 4.6, 0]),
    s.box([5, 8, 1.3], stone, [0, 9.2, 0]),
    s.box([5.1, 0.14, 1.4], iron, [0, 6, 0]) + upward(6, 1.1),
  ]),
  door: spanning([
    s.box([0.76, 4.5, 0.7], timber, [-1.6, 2.25, 0]) { bevel: 0.05 } + across(5, 0.8),
    s.box([4.1, 0.26, 0.84], darkIron, [0, 0.7, 0]) + upward(3, 1.5),
    s.sphere(0.1, gold, [2.06, 0.7, 0]) + upward(3, 1.5),
  ]),
  bars: spanning([
    s.box([0.16, 7.6, 0.3], iron, [-2, 4.2, 0]) + across(6, 0.8),
    s.cone(0.18, 0.5, steel, [-2, 0.25, 0]) { turn: [180, 0, 0], sides: 4 } + across(6, 0.8),
    s.box([4.4, 0.22, 0.55], darkIron, [0, 1, 0]) + upward(5, 1.5),
    s.box([0.08, 0.12, 0.3], ember, [2.22, 1, 0]) + lit + upward(5, 1.5),
  ]),
  sill: spanning([
    s.box([4.6, 0.12, 0.9], darkIron, [0, 0.06, 0]) { bevel: 0.04 },
    s.box([4.2, 0.06, 0.3], ember, [0, 0.13, 0]) + lit,
    s.lathe([[0.4, 0], [0.3, 0.3], [0.2, 1.3], [0.34, 1.5]], iron, [-2.2, 0, 0]),
    s.sphere([0.2, 0.36, 0.2], ember, [-2.2, 1.95, 0]) { sides: 4 } + lit,
  ]),
  curtain: spanning([
    s.box([4.4, 8, 0.6], danger + '80', [0, 4, 0]) { top: danger + '10' },
    s.box([0.1, 8, 0.1], '#FFD24A', [-2, 4, 0]) { top: ember + '20' } + across(6, 0.8),
  ]),
  sigil: [
    s.ring(0.85, 1, ember + '80', [0, 0.04, 0]) + s.flat,
    s.ring(0.45, 0.55, ember + '60', [0, 0.04, 0]) + s.flat { sides: 3 },
  ],
  gateway: [
    s.ring(2, 2.35, gold) { sides: 12, glow: 0.4 },
    s.ring(0, 1.9, '#0B2A52', [-0.04, 0, 0]) { sides: 12, top: '#1B8FA0' } + lit,
    s.ring(0.9, 1.3, teal, [-0.02, 0, 0]) { arc: [0, 90], crescent: true, sides: 8 } + lit + wheel(3),
    s.ring(1.85, 2, '#B8FFF4', [0.02, 0, 0]) { sides: 12 } + lit,
    s.cone(0.2, 0.7, gold, [0, 2.6, 0]) { sides: 4, glow: 0.4 } + wheel(6),
  ],

  // Hazards.

  plate: [
    s.box([2.5, 0.08, 1.9], darkIron, [0, 0.04, 0]),
    s.box([2.54, 0.1, 0.2], danger, [0, 0.05, -0.8]) { glow: 0.8 } + along(5, 0.4),
  ],
  spikes: [
    s.box([2.4, 0.18, 1.8], darkIron, [0, 0.09, 0]) { bevel: 0.05 },
    s.group([spike(0.24, 0.85, [0, 0.6, -0.6]) + along(4, 0.4)], [-0.8, 0, 0]) + across(3, 0.8),
  ],
  mine: [
    s.sphere(0.55, darkIron, [0, 0.6, 0]) { sides: 10 },
    s.cylinder(0.57, 0.14, danger, [0, 0.6, 0]) { sides: 10 } + lit,
    s.group([spike(0.12, 0.3, [0, 0.66, 0]) { turn: [0, 0, 0] } + wheel(8)], [0, 0.6, 0]),
    s.tube([[0, 1.1, 0], [0, 1.35, 0.08], [0, 1.4, 0.25]], [0.04], '#C9A56A'),
  ],
  slot: [
    s.box([0.7, 0.14, 3.4], darkIron, [0, 0.07, 0]) { bevel: 0.04 },
    s.box([0.74, 0.06, 0.24], danger, [0, 0.08, -1.5]) + lit + along(7, 0.5),
  ],
  sawBlade: [
    axle(0.7, 0.08, steel),
    s.extrude([[-0.2, 0.62], [0.18, 0.62], [-0.2, 0.98]], 0.06, '#EEF2F8') + wheel(10),
    axle(0.34, 0.14, danger) { glow: 0.7 },
    axle(0.14, 0.24, darkIron),
  ],
  brazier: [
    s.box([1.6, 0.34, 1.5], darkIron, [0, 0.17, 0]) { taper: [1.15, 1.15], bevel: 0.04 },
    s.box([1.5, 0.1, 1.45], ember, [0, 0.35, 0]) { rough: 0.05 } + lit,
    s.box([0.06, 0.14, 0.14], danger, [0.87, 0.17, -0.5]) + lit + along(5, 0.25),
  ],
  drum: [
    axle(0.55, 2.2, iron),
    axle(0.3, 2.3, danger) { glow: 0.7 },
    s.group([spike(0.16, 0.36, [0, 0.68, 0]) + wheel(8)], [-0.9, 0, 0]) + across(3, 0.9),
  ],
  weight: [
    s.box([1.2, 1.1, 1.1], iron, [0, 0.6, 0]) { bevel: 0.14 },
    s.box([1.24, 0.16, 1.14], danger, [0, 0.6, 0]) + lit,
    s.group([spike(0.18, 0.4, [0, 0.72, 0]) + wheel(8)], [0, 0.6, 0]),
  ],
  chain: [s.box([0.08, 0.3, 0.16], steel, [0, 0.1, 0]) { bevel: 0.03 } + upward(24, 0.36)],
  spikedPost: [
    s.cylinder(0.36, 4.2, darkIron, [0, 1.8, 0]),
    s.cylinder(0.4, 0.16, danger, [0, 0.6, 0]) { glow: 0.7 } + upward(4, 1.05),
    s.group([spike(0.14, 0.45, [0, 0, 0.5]) { turn: [90, 0, 0], repeat: { count: 6, turn: [0, 60, 0] } }], [0, 1.1, 0]) + upward(3, 1.05),
  ],

  // The skyway: one span, 4 long.

  skywaySpan: spanning([
    s.box([4.4, 0.4, 3.9], '#D9DEEA', [0, -0.2, 2]) { bevel: 0.08 },
    s.box([4.5, 0.1, 4], gold, [0, -0.3, 2]),
    s.box([3.6, 0.9, 3.3], iron, [0, -0.85, 2]) { turn: [180, 0, 0], taper: [0.35, 0.35], rough: 0.1 },
    s.sphere([0.2, 0.42, 0.2], teal, [1.2, -1.35, 2]) { sides: 4 } + lit,
    s.box([0.3, 0.7, 0.3], '#D9DEEA', [-2, 0.35, 2]) { bevel: 0.05 },
    s.sphere(0.14, teal, [-2, 0.9, 2]) { sides: 4 } + lit,
  ]),
}
