// The desert ruins: a sandstone causeway over a rift, and a city that the dunes have half taken.
local f = import 'kit/places/forms.libsonnet';
local s = import 'kit/shapes.libsonnet';

local stones = ['#C8884C', '#BC7C44', '#D29658', '#B07040'];
local flags = ['#F4D498', '#ECC888', '#F8DCA8'];
local stone = '#D09A60';
local dark = '#6A3A2C';
local turquoise = '#2FB0A8';
local gold = '#F0C050';
local bone = '#F4E8D0';

local top(seed) = [
  f.course(0, 0.22, '#DCAC6C', 0.14),
  f.course(-0.22, 0.36, '#1F7880', 0.05),
  f.cutout([[0.17, 0], [0, 0.12], [-0.17, 0], [0, -0.12]], gold, [1.37, -0.4, -1.25]) { repeat: { count: 6, step: [0, 0, 0.5] } },
] + f.paving(flags, seed);

local column(radius, height, isWhole, at=[0, 0, 0]) = s.group([
  f.block([2.6 * radius, 0.6 * radius, 2.6 * radius], stone),
  f.pole(radius, height, stones[3]) { sides: 8, top: flags[1], taper: [0.86, 0.86], rough: if isWhole then 0 else 0.16 * radius },
  f.pole(1.02 * radius, 0.4 * radius, turquoise, [0, 0.7 * height, 0]) { sides: 8 },
  if isWhole then f.block([1.8 * radius, radius, 1.8 * radius], stone, [0, height, 0]) { taper: [1.5, 1.5] },
], at);
local arch(width, height, color, at) =
  local r = 0.3 * width, spring = 0.8 * height - r;
  s.extrude([[-width / 2, 0], [-r, 0]] + f.arc(r, 180, 0, 6, [0, spring]) + [[r, 0], [width / 2, 0], [width / 2, 0.8 * height], [0.3 * width, 0.86 * height], [0.26 * width, height], [-width / 2, height]], 0.2 * width, stones[3], at) { top: color };
local dome(radius, height, at) = [
  f.block([2 * radius, height, 2.3 * radius], stones[1], at) { top: flags[1], taper: [0.92, 0.92] },
  s.lathe([[0.85 * radius, 0], [radius, 0.5 * radius], [0.7 * radius, 1.1 * radius], [0.1 * radius, 1.55 * radius], [0, 2.3 * radius]], turquoise, [at[0], at[1] + height, at[2]]) { top: gold },
  f.cutout(f.symmetric([[0.36 * radius, 0], [0.36 * radius, 0.5 * height], [0, 0.72 * height]]), dark, [at[0] + radius + 0.1, at[1], at[2]]),
];
local palm(height, lean, z) = [s.tube([[0, 0, z], [0, 0.5 * height, z + 0.25 * lean], [0, height, z + lean]], [0.28, 0.16], '#8A5E3A') { sides: 4 }] + [
  f.cutout([[0, 0], [1.2, 0.6], [2.4, 0.3], [3.1, -0.7], [2, -0.1], [1, 0.05]], '#2F7A48', [0.3, height, z + lean]) { top: '#6CB050', turn: [angle, 0, 0] }
  for angle in [-45, -5, 35]
] + [
  f.cutout([[0, 0], [-1.2, 0.6], [-2.4, 0.3], [-3.1, -0.7], [-2, -0.1], [-1, 0.05]], '#2F7A48', [0.3, height, z + lean]) { top: '#6CB050', turn: [angle, 0, 0] }
  for angle in [45, 5, -35]
];
// A sunlit slope and a shaded one, which meet in a winding crest.
local dune(length, height) = [
  f.cutout([[p[0] * length, p[1] * height] for p in [[-1, 0], [-0.6, 0.3], [-0.3, 0.76], [-0.1, 1], [-0.16, 0.7], [0.04, 0.36], [-0.1, 0]]], '#D8944C') { top: '#C87C48' },
  f.cutout([[p[0] * length, p[1] * height] for p in [[-0.1, 0], [0.04, 0.36], [-0.16, 0.7], [-0.1, 1], [0.15, 0.86], [0.6, 0.3], [1.1, 0]]], '#F0BC70') { top: '#FFDC98' },
];
local mesa(radius, height, z, seed) = f.crag(radius, height, [1.6, 1.05, 0.95, 0.98, 0.85], '#A05840', [0, -2, z], seed) { top: '#D88858' };

{
  top0: top(0),
  top1: top(11),
  top2: top(23) + [f.rock([0.7, 0.16, 1.1], '#FFDC98', [-1.6, 0, 0])],
  face0: f.masonry(stones, dark, 0, 3),
  face1: f.masonry(stones, dark, 40, 3),
  face2: self.face0 + [
    f.panel(1.5, 1.5, stones[3], [1.33, -2, 0]) { top: flags[1] },
    s.ring(0.24, 0.36, turquoise, [1.35, -2, 0]) { sides: 10 },
    s.group([f.cutout([[-0.08, 0.42], [0.08, 0.42], [0, 0.66]], dark) { repeat: { count: 8, turn: [45, 0, 0] } }], [1.35, -2, 0]),
  ],
  slab: [
    s.box([2.5, 0.2, 3], flags[0], [0, -0.1, 0]),
    s.box([2.4, 0.16, 3], '#1F7880', [0, -0.28, 0]),
    s.box([1.9, 0.36, 1.2], stones[3], [0, -0.54, -0.75]) { taper: [1.2, 1.2], repeat: { count: 2, step: [0, 0, 1.5] } },
  ],
  gate: [
    f.block([3.4, 7, 0.8], stones[3], [-0.45, 0, 0]) { top: flags[1] },
    s.box([3.6, 0.4, 1], turquoise, [-0.45, 0.6, 0]) { repeat: { count: 3, step: [0, 2.9, 0] } },
    f.cutout([[0.24, 0], [0, 0.45], [-0.24, 0], [0, -0.45]], '#FF7A2F', [1.27, 2, 0]) { glow: 1, repeat: { count: 2, step: [0, 2.9, 0] } },
  ],

  prop0: [column(0.3, 1.5, false, [-1.95, 0, 0])],
  prop1: [s.lathe([[0.16, 0], [0.34, 0.4], [0.14, 0.72], [0.2, 0.82]], '#B85838', [-1.95, 0, 0]), s.cylinder(0.33, 0.08, turquoise, [-1.95, 0.4, 0]), s.lathe([[0.12, 0], [0.24, 0.25], [0.13, 0.48]], stone, [-1.9, 0, 0.55])],
  prop2: [s.lathe([[0.26, 0], [0.1, 0.2], [0.1, 0.8], [0.36, 1.05]], '#7A5030', [-2, 0, 0]) { top: gold }] + f.flame(0.7, [-2, 1.02, 0]),
  prop3: [f.block([0.5, 0.4, 0.9], stones[2], [-2, 0, 0]) { rough: 0.04 }, f.block([0.45, 0.35, 0.55], flags[1], [-2, 0.4, 0.1]) { rough: 0.04 }, f.tuft(0.5, '#8A7038', '#D8C070', [-1.9, 0, -0.8])],
  prop4: [f.pole(0.05, 3.4, dark, [-2.15, 0, 0]), f.cutout([[0, 0], [0, -1.5], [-0.25, -1.2], [-0.4, -1.7], [-0.55, -1.25], [-0.75, -1.45], [-0.75, 0]], '#A02828', [-2.15, 3.25, -0.06]) { top: '#E04830' }, s.box([0.06, 0.06, 1], gold, [-2.1, 3.27, -0.36])],

  brink: [s.box([4, 30, 7], '#3A2028', [0, -15, 0]) { top: '#C07C48', rough: 0.5 }],
  dune0: dune(12, 3),
  dune1: dune(9, 3.4),
  colonnade: [column(0.7, 8, true, [0, 0, -3]), column(0.7, 8, true, [0, 0, 1]), column(0.7, 4.5, false, [0, 0, 5]), f.block([2, 1, 7], flags[1], [0, 8.7, -1.2]) { rough: 0.1 }],
  arches: [arch(6, 9, flags[1], [0, 0, 0]), arch(5, 6, flags[1], [-0.5, 0, 5.4])],
  obelisk: [s.lathe([[1.3, 0], [0.8, 10], [0, 11.4]], stones[3]) { sides: 4, top: flags[0], turn: [7, 20, 0] }, column(0.7, 3, false, [1, 0, 4])],
  palms: palm(7, 1.6, 0) + palm(5, -1.4, -1.5),
  ribs: [
    s.tube([[0, 0, 1.8 * i], [0, 0.5 * h, 1.8 * i - 1], [0, 0.85 * h, 1.8 * i - 0.4], [0, h, 1.8 * i + 1.2]], [0.42, 0.3, 0.05], bone) { sides: 4 }
    for i in std.range(0, 5)
    for h in [8.5 - 0.35 * (i - 1.5) * (i - 1.5)]
  ],
  city: dome(4.5, 9, [0, 0, 0]) + dome(2.6, 6, [2, 0, 9]) + dome(1.2, 15, [0, 0, -8]) + [f.block([3, 4, 30], stones[1], [-3, 0, 0])],
  ziggurat: [f.block([24 - 5 * i, 4, 30 - 6 * i], stones[1], [0, 4 * i, 0]) { top: flags[1], taper: [0.92, 0.92] } for i in std.range(0, 3)]
            + dome(2.6, 4, [0, 16, 0]) + [f.cutout([[-2.4, 0], [2.4, 0], [1.2, 16], [-1.2, 16]], flags[2], [12.4, 0, 0])],
  // A crowned head, sunk to the chin.
  colossus: [s.group([
    f.block([9, 13, 10], stones[3]) { bevel: 1.8, top: flags[1] },
    f.block([10, 4, 11], turquoise, [0, 11.5, 0]) { taper: [1.15, 1.2], top: gold },
    f.block([5, 12, 15], stones[0], [-2, 0, 0]) { taper: [1, 0.72] },
    f.block([2, 3.4, 2], stone, [4.8, 4.6, 0]) { taper: [0.3, 0.5] },
    f.panel(2.2, 0.6, '#70FFE8', [4.6, 8.2, -2.1]) { glow: 1, repeat: { count: 2, step: [0, 0, 4.2] } },
    f.panel(2.8, 0.6, dark, [4.6, 9.3, -2]) { repeat: { count: 2, step: [0, 0, 4] } },
    f.panel(3, 0.4, dark, [4.6, 3.2, 0]),
  ], [0, -1.5, 0]) { turn: [-12, 0, 0] }],
  mesas0: [mesa(14, 26, 0, 1), mesa(5, 32, 24, 2)],
  mesas1: [mesa(20, 17, 0, 3)],
}
