// The sky citadel: marble terraces over a sea of cloud, among floating palaces.
local f = import 'kit/places/forms.libsonnet';
local s = import 'kit/shapes.libsonnet';

local marbles = ['#F4F0EC', '#E8E4E8', '#FAF4E8'];
local blocks = ['#8890B8', '#7C86B0', '#949AC0'];
local gold = '#F0C050';
local red = '#D03830';
local jade = '#58E0C8';
local palace = { wall: '#F8F0E0', post: red, window: '#FFD880', roof: '#E0A030', trim: '#FFF0B0' };
local tower = palace { roof: '#2C8890', trim: gold };

local top(seed) = [
  f.course(0, 0.18, '#C8C4D4', 0.14),
  f.course(-0.18, 0.08, gold, 0.1),
  f.course(-0.26, 0.3, '#A82830', 0.05),
  f.cutout([[0, 0], [0.4, 0], [0.4, 0.16], [0.18, 0.16], [0.18, 0.11], [0.34, 0.11], [0.34, 0.05], [0, 0.05]], gold, [1.37, -0.49, -1.45]) { repeat: { count: 6, step: [0, 0, 0.5] } },
] + f.paving(marbles, seed);
local balustrade = [
  f.block([0.16, 0.85, 0.16], marbles[0], [-2.2, 0, -1.1]) { repeat: { count: 3, step: [0, 0, 1.1] } },
  f.spike(0.12, 0.22, gold, [-2.2, 0.85, -1.1]) { repeat: { count: 3, step: [0, 0, 1.1] } },
  s.box([0.08, 0.1, 2.2], marbles[1], [-2.2, 0.3, 0]) { repeat: { count: 2, step: [0, 0.36, 0] } },
];
// Its lawn is at y = 0.
local island(radius, seed) = [
  f.crag(radius, 1.5 * radius, [0.05, 0.45, 0.85, 1], '#505890', [0, -1.5 * radius - 0.4, 0], seed) { top: '#B0A0A8' },
  s.cylinder(1.08 * radius, 0.9, '#58986C', [0, -0.4, 0]) { sides: 7, top: '#90D080' },
];
local blossom(size, at) = f.pine(size, '#5A4040', '#F890B8', at);
local shining = { glow: 1 };

{
  top0: top(0),
  top1: top(11),
  top2: top(23),
  face0: f.masonry(blocks, '#3C4070', 0),
  face1: f.masonry(blocks, '#3C4070', 40),
  face2: self.face0 + [
    s.ring(0.56, 0.7, gold, [1.35, -2.1, 0]) { sides: 8 },
    s.ring(0, 0.56, '#C8FFF0', [1.33, -2.1, 0]) { sides: 8, top: '#2C8890', glow: 0.8 },
    s.group([f.panel(1.14, 0.05, gold) { repeat: { count: 4, turn: [45, 0, 0] } }], [1.34, -2.1, 0]),
  ],
  slab: [
    s.box([2.4, 0.2, 3], marbles[0], [0, -0.1, 0]),
    s.box([2.46, 0.08, 3], gold, [0, -0.24, 0]),
    s.box([1.6, 0.34, 2.4], blocks[1], [0, -0.45, 0]) { taper: [1.4, 1.22] },
    s.lathe([[0, -0.45], [0.22, 0]], jade, [0.5, -0.62, 0]) { sides: 4 } + shining,
  ],
  gate: [
    f.pole(0.24, 7, red, [-2.1, 0, 0]) { repeat: { count: 2, step: [3.2, 0, 0] } },
    f.pole(0.34, 0.4, gold, [1.1, 0, 0]) { repeat: { count: 3, step: [0, 3.3, 0] } },
    f.block([3.2, 7, 0.7], '#FFD860B0', [-0.5, 0, 0]) { top: '#FFD86030' } + shining,
    f.halo(1, gold, [1.4, 3.5, 0]) { scale: [1, 4, 1] },
  ],

  prop0: balustrade,
  prop1: balustrade,
  prop2: [f.pole(0.06, 3.8, gold, [-2.15, 0, 0]), s.box([0.06, 0.06, 0.9], gold, [-2.1, 3.6, 0]), f.cutout(f.symmetric([[0.34, 0], [0.34, -1.6], [0, -1.95]]), '#A82830', [-2.05, 3.58, 0]) { top: red }, s.ring(0.1, 0.19, gold, [-2.02, 2.9, 0]) { sides: 8 }],
  prop3: [s.lathe([[0.26, 0], [0.14, 0.2], [0.38, 0.5], [0.3, 0.78]], '#A87830', [-2, 0, 0]) { top: gold }] + f.flame(0.6, [-2, 0.76, 0], '#38D8E8'),
  prop4: [s.lathe([[0.24, 0], [0.4, 0.35]], tower.roof, [-2, 0, 0]), blossom(1.5, [-2, 0.3, 0])],

  garden: island(4, 1) + [blossom(5, [0, 0, 0])],
  archway: island(4.5, 2) + f.archway(5.5, 6, palace),
  tower: island(5, 3) + f.pagoda(5, 4, tower),
  palace: island(11, 4) + f.pagoda(11, 3, palace) + f.storey(4, 2.4, tower, [3, 0, -8]) + f.storey(4, 2.4, tower, [3, 0, 8])
          + [f.cutout([[-0.7, 0], [0.7, 0], [1.2, -26], [-1.2, -26]], '#FFFFFF00', [12, 0, 4]) { top: '#C8F4FF' } + shining],
  pebbles: [f.crag(1, 1.6, [0.05, 0.7, 1], '#505890', seed=5) { top: '#B0A0A8' }, f.rock([0.4, 0.4, 0.4], '#8880A0', [0, 0.2, 1.8])],
  column: [f.pole(0.6, 22, red, [0, -14, 0]) { sides: 8 }, f.pole(0.75, 0.4, gold, [0, 1, 0]) { sides: 8, repeat: { count: 3, step: [0, 3.3, 0] } }] + f.roof(3.4, 0.9, 2, palace.roof, [0, 8, 0]),
  lantern: [f.block([0.5, 0.8, 0.5], '#FFE8A0') { top: '#FF7830', taper: [1.3, 1.3] } + shining, f.halo(1.5, '#FFA040', [0.5, 0.4, 0])],
  // A wheel of light, of radius 1.
  wheel: [
    s.ring(0.97, 1, '#FFFFFF') { sides: 48 } + shining,
    s.ring(0.8, 0.81, '#FFFFFF') { sides: 48 } + shining,
    f.panel(0.16, 0.018, '#FFFFFF', [0, 0.865, 0]) { repeat: { count: 12, turn: [30, 0, 0] } } + shining,
    f.panel(0.06, 0.018, '#FFFFFF', [0, 0.915, 0]) { repeat: { count: 24, turn: [15, 0, 0] } } + shining,
    f.panel(1.13, 0.008, '#FFFFFF', [0, 0.565, 0]) { repeat: { count: 8, turn: [45, 0, 0] } } + shining,
  ],
  // Point down, with its guard at y = 0.
  sword: [
    s.extrude([[0, -16], [1.2, -13], [1.1, 0], [-1.1, 0], [-1.2, -13]], 0.8, '#58608C') { bevel: 0.6, top: '#C8D0E8' },
    f.panel(0.2, 11, jade, [0.45, -6.5, 0]) + shining,
    s.extrude(f.symmetric([[0, -0.8], [2.2, -0.2], [3, 1], [0.5, 0.8]]), 1, gold),
    f.pole(0.4, 3.6, '#40304C', [0, 0.6, 0]),
    s.sphere(0.7, gold, [0, 4.4, 0]) { sides: 5 },
  ],
}
