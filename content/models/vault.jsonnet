// The treasure vault: a lacquered gallery through heaps of gold.
local f = import 'kit/places/forms.libsonnet';
local s = import 'kit/shapes.libsonnet';

local gold = '#F8C840';
local oldGold = '#B87820';
local lacquer = '#A82428';
local blocks = ['#4A3050', '#543858', '#402A48'];
local jade = '#38C098';

local top(seed) = [
  f.course(0, 0.14, oldGold, 0.14) { top: gold },
  f.course(-0.14, 0.34, lacquer, 0.06),
  f.cutout(f.arc(0.08, 0, 300, 5), gold, [1.38, -0.31, -1.25]) { repeat: { count: 6, step: [0, 0, 0.5] } },
] + f.paving(['#C03830', '#B43030', '#C84034'], seed);
local heap(radius, height, at=[0, 0, 0], seed=0) = f.crag(radius, height, [1.2, 0.8, 0.45, 0.05], oldGold, at, seed) { top: '#FFE070', sides: 9, rough: 0.09 * radius, glow: 0.55 };
local chest(size, at) = s.group([
  f.block([0.6, 0.45, 1], lacquer),
  s.cylinder(0.3, 1, lacquer, [0, 0.45, 0]) { turn: [90, 0, 0] },
  s.box([0.64, 0.76, 0.1], gold, [0, 0.38, -0.34]) { repeat: { count: 2, step: [0, 0, 0.68] } },
  f.panel(0.16, 0.2, gold, [0.33, 0.42, 0]),
], at) { scale: [size, size, size] };
local ingot(size, at) = s.group([
  s.extrude(f.symmetric([[0.3, 0], [0.6, 0.5], [0.25, 0.32]]), 0.4, oldGold) { top: '#FFE070' },
  s.sphere(0.24, gold, [0, 0.34, 0]) { sides: 6 },
], at) { scale: [size, size, size] };
local gem(size, color, at) = f.crystal(0.3 * size, size, s.darker(color), at) { top: s.lighter(color), glow: 0.6 };

{
  top0: top(0),
  top1: top(11),
  top2: top(23),
  face0: f.masonry(blocks, '#1C1024', 0),
  face1: f.masonry(blocks, '#1C1024', 40),
  face2: self.face0 + [s.group('vault/medallion', [1.34, -2.1, 0]) { scale: [1, 0.65, 0.65] }],
  slab: [s.box([2.4, 0.14, 3], gold, [0, -0.07, 0]), s.box([2, 0.42, 3], '#187860', [0, -0.35, 0]) { top: jade, taper: [1.15, 1] }],
  gate: [
    f.pole(0.1, 7, oldGold, [-1.9, 0, 0]) { top: gold, repeat: { count: 7, step: [0.5, 0, 0] } },
    s.box([3.6, 0.5, 0.7], lacquer, [-0.45, 0.25, 0]) { repeat: { count: 3, step: [0, 3.25, 0] } },
  ],

  prop0: [chest(0.9, [-2, 0, 0])],
  prop1: [s.lathe([[0.18, 0], [0.34, 0.6], [0.12, 0.95], [0.22, 1.2]], '#3058B0', [-2, 0, 0]) { top: '#F0F4FF' }],
  prop2: [s.lathe([[0.24, 0], [0.07, 0.2], [0.07, 1.5], [0.26, 1.7]], oldGold, [-2.1, 0, 0])] + f.flame(0.55, [-2.1, 1.68, 0]),
  prop3: [gem(0.8, jade, [-2, 0, 0]), gem(0.5, '#F04870', [-1.9, 0, 0.45])],
  prop4: [f.block([0.6, 0.6, 0.6], blocks[1], [-2, 0, 0]), ingot(0.7, [-2, 0.6, 0])],

  hoard0: [heap(6, 4.5), heap(3.5, 2.2, [2, 0, 6], 1), chest(2.2, [3, 1.6, -1]) { turn: [-12, -20, 0] }, gem(2.4, jade, [4, 0.8, 4])],
  hoard1: [heap(7, 3.6, seed=2), ingot(3.4, [1, 2.8, 0]), gem(2.2, '#F04870', [5, 0.5, -3])],
  mound: [heap(7, 6, seed=3)],
  column: [
    f.pole(0.8, 32, '#601820', [0, -6, 0]) { sides: 8, top: '#E04838' },
    f.pole(0.95, 0.4, gold, [0, 3, 0]) { sides: 8, repeat: { count: 3, step: [0, 4.6, 0] } },
    f.cutout(f.symmetric([[0.8, 0], [1.6, 1.2], [3.2, 1.6], [4, 2.4], [8, 2.4], [8, 9]]), '#401828', [0.9, 11.6, 0]),
    f.panel(16, 0.2, gold, [1, 14.1, 0]),
    f.panel(0.06, 2.4, oldGold, [0.5, 13, 8]),
  ] + f.lantern(0.6, '#FF5030', [0.5, 11.5, 8]),
  // A cash coin of radius 1, with its square hole.
  medallion: [
    s.ring(0.88, 1, gold) { sides: 24, glow: 0.5 },
    s.ring(0.2, 0.88, oldGold, [-0.01, 0, 0]) { sides: 24, top: '#E0A030' },
    f.panel(0.56, 0.1, gold, [0.01, 0.23, 0]) { glow: 0.5, repeat: { count: 4, turn: [90, 0, 0] } },
    f.panel(0.18, 0.22, gold, [0.01, 0.58, 0]) { repeat: { count: 4, turn: [90, 0, 0] } },
  ],
}
