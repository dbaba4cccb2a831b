// The harbour: a stone quay with a plank walk, junks at anchor, and a town on stilts.
local f = import 'kit/places/forms.libsonnet';
local s = import 'kit/shapes.libsonnet';

local timber = '#6B4630';
local tar = '#3A2A28';
local planks = ['#C99A62', '#BE8E58', '#D2A56E', '#B68452'];
local stones = ['#6E7890', '#626C86', '#7A8298', '#5C667E'];
local red = '#D8452E';
local rope = '#D9C08A';
local town = { wall: '#EADCC8', post: '#7A3A2C', window: '#FFD27A', roof: '#2F4668', trim: '#C9A050' };
local temple = town { post: red, roof: '#2A6A70' };

local boards(seed, width, x) = [
  s.box([width, 0.16, 0.47], f.pick(planks, seed + i), [x, -0.08, 0.5 * i - 1.25])
  for i in std.range(0, 5)
];
local top(seed) = boards(seed, 3.9, -0.5) + [
  f.course(-0.1, 0.32, timber, 0.08),
  f.pole(0.17, 4, tar, [1.42, -4.14, -1.2]) { top: timber },
  f.pole(0.2, 0.16, rope, [1.42, -0.72, -1.2]),
];

local crate(size, at) = [
  f.block([size, size, size], '#8A6038', at),
  f.panel(0.76 * size, 0.76 * size, '#B0824E', [at[0] + size / 2 + 0.01, at[1] + size / 2, at[2]]),
  f.panel(0.12 * size, 1.1 * size, '#8A6038', [at[0] + size / 2 + 0.02, at[1] + size / 2, at[2]]) { turn: [45, 0, 0] },
];
local barrel(z) = [
  s.lathe([[0.26, 0], [0.34, 0.4], [0.26, 0.8]], '#94643C', [-2, 0, z]),
  s.cylinder(0.33, 0.05, tar, [-2, 0.22, z]) { repeat: { count: 2, step: [0, 0.36, 0] } },
];
local railing = [f.pole(0.08, 0.85, timber, [-2.25, 0, -1]) { repeat: { count: 2, step: [0, 0, 2] } }, f.slack(2, 0.22, 0.03, rope, [-2.25, 0.74, -1])];

local sail(width, height, color, z) = [
  f.pole(0.1, height + 2.2, tar, [0, 1, z]),
  f.cutout([[0.3 * width, 0], [0.26 * width, 0.75 * height], [-0.45 * width, height], [-0.7 * width, 0.55 * height], [-0.68 * width, 0.1 * height]], s.darker(color, 0.15), [0.3, 2.4, z]) { top: s.lighter(color, 0.2) },
  f.cutout([[0, 0], [0, 0.45], [-1.4, 0.3]], red, [0, height + 2.75, z]),
] + [
  f.panel(0.96 * width, 0.08, tar, [0.36, 2.4 + height * (0.06 + 0.17 * i), z - 0.2 * width]) { turn: [7 + 2.5 * i, 0, 0] }
  for i in std.range(0, 3)
];
local junk(cloth) = [
  s.extrude([[-4.2, -0.6], [3.6, -0.6], [5.2, 0.8], [6, 2.1], [3.6, 1.3], [-2.6, 1.2], [-3.2, 2.3], [-5.6, 2.8], [-5.2, 1]], 2.4, tar) { top: '#9A5E3A' },
  f.panel(9.4, 0.2, '#E8B84A', [1.25, 0.8, 0]),
  f.panel(0.3, 0.35, town.window, [1.25, 1.8, -4.8]) { glow: 1, repeat: { count: 3, step: [0, -0.08, 0.55] } },
] + sail(5, 7, cloth, 0.6) + sail(2.8, 4.2, cloth, 4) + sail(2.4, 3.4, cloth, -3.9) + f.lantern(0.25, '#FF8A3A', [1, 3.3, -5.5]);

local stilts(width) = [
  f.block([0.75 * width, 0.3, width + 2], timber, [0, 1.7, 0]),
  f.panel(0.25, 2.4, tar, [0.35 * width, 0.6, -width / 2 - 0.6]) { repeat: { count: 5, step: [0, 0, (width + 1.2) / 4] } },
];
local islet(radius, height, seed) = f.crag(radius, height, [1.1, 0.9, 0.72, 0.5], '#56607A', [0, -1, 0], seed) { top: '#7C9A80' };
local peak(radius, height, z, seed) = f.crag(radius, height, [1.2, 0.75, 0.6, 0.46, 0.14], '#44587C', [0, -2, z], seed) { top: '#5C7C8C' };

{
  top0: top(0),
  top1: top(10),
  top2: top(20),
  face0: f.masonry(stones, '#2A3044', 0),
  face1: f.masonry(stones, '#2A3044', 40),
  face2: self.face0 + [
    f.cutout(f.arc(0.62, 0, 180, 6, [0, 0.4]) + [[-0.62, -0.5], [0.62, -0.5]], stones[2], [1.34, -2.2, 0]),
    f.cutout(f.arc(0.46, 0, 180, 6, [0, 0.4]) + [[-0.46, -0.36], [0.46, -0.36]], town.window, [1.35, -2.2, 0]) { top: '#B85A28', glow: 0.8 },
    f.panel(0.07, 1.2, tar, [1.36, -1.96, -0.22]) { repeat: { count: 3, step: [0, 0, 0.22] } },
  ],
  slab: boards(3, 2.4, 0) + [
    s.box([2.3, 0.28, 3], timber, [0, -0.28, 0]),
    s.box([2.5, 0.5, 0.26], tar, [0, -0.36, -1]) { repeat: { count: 2, step: [0, 0, 2] } },
    s.box([2.56, 0.1, 0.32], rope, [0, -0.3, -1]) { repeat: { count: 2, step: [0, 0, 2] } },
  ],
  gate: [
    s.lathe([[0.2, 0], [0.2, 6.4], [0, 7]], tar, [-2, 0, 0]) { sides: 6, top: '#A87848', repeat: { count: 7, step: [0.52, 0, 0] } },
    s.box([3.8, 0.36, 0.7], '#39415A', [-0.45, 1.2, 0]) { repeat: { count: 3, step: [0, 2.1, 0] } },
  ] + f.lantern(0.28, '#FF4A2A', [1.6, 4.2, 0]),

  prop0: [f.pole(0.08, 3.7, tar, [-2.15, 0, 0]), s.box([0.08, 0.08, 0.95], tar, [-2.15, 3.5, 0.3])] + f.lantern(0.22, '#FF5A30', [-2.15, 3.15, 0.62]),
  prop1: crate(0.8, [-1.95, 0, -0.4]) + crate(0.55, [-1.9, 0, 0.4]),
  prop2: barrel(-0.3) + barrel(0.42),
  prop3: railing,
  prop4: railing + [s.lathe([[0.16, 0], [0.13, 0.3], [0.24, 0.36], [0.18, 0.48]], '#39415A', [-1.9, 0, 0.2])],

  piles: [f.pole(0.22, 9 + f.noise(i), tar, [0.3 * i, -6.6, 0.5 * i]) { top: timber } for i in [-1, 0, 1]] + [s.box([1.1, 0.16, 1.56], rope, [0, 1.9, 0])],
  sampan: [
    s.extrude([[-1.8, -0.2], [1.8, -0.2], [2.9, 0.8], [1.6, 0.45], [-1.8, 0.45], [-2.7, 0.7]], 1.2, tar) { top: '#A06A40' },
    s.cylinder(0.7, 1.8, '#C8A868', [0, 0.55, -0.2]) { turn: [90, 0, 0] },
    f.beam([0, 0.5, 2], [0, 2, 2.4], 0.04, tar),
  ] + f.lantern(0.16, '#FF8A3A', [0, 1.8, 2.55]),
  redJunk: junk('#D8553A'),
  paleJunk: junk('#EAD2A0'),
  blackJunk: junk('#3A3450'),
  house: stilts(5) + f.storey(5, 2.4, town, [0, 2, 0]),
  inn: stilts(7) + f.storey(7, 2.4, town, [0, 2, 0]) + f.storey(4.6, 2.2, town, [0, 5.3, 0]),
  crane: stilts(3) + [
    f.pole(0.25, 9, timber, [0, 2, 0]),
    f.beam([0, 7, -2], [0, 11.5, 6], 0.18, timber),
    f.beam([0, 11, 0], [0, 11.5, 6], 0.05, tar),
    f.beam([0, 11.5, 6], [0, 7, 6], 0.05, tar),
  ] + crate(1.5, [0, 5.6, 6]),
  seaGate: f.archway(9, 10, temple, [0, -0.5, 0]),
  lighthouse: [islet(7, 5, 1)] + f.pagoda(4.5, 5, temple, [0, 3.5, 0]) + [f.halo(6, '#FFD27A', [3, 16.6, 0])],
  islet: [islet(5, 7, 2), f.pine(5, tar, '#3E7058', [0, 5.6, 0]), f.rock([2, 2, 3], '#56607A', [1, 0, 6])],
  peaks0: [peak(14, 36, 0, 1), peak(11, 22, 17, 2)],
  peaks1: [peak(17, 24, 0, 3), peak(9, 30, -17, 4), peak(10, 12, 20, 5)],
}
