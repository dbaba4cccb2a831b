// The bamboo cliffs: a turf path on bare rock, groves, and pillars of stone in the mist.
local f = import 'kit/places/forms.libsonnet';
local s = import 'kit/shapes.libsonnet';

local turf = '#7DB84A';
local darkTurf = '#4A8A3C';
local rocks = ['#6F7468', '#62695F', '#7C7E6E', '#585F58'];
local pale = '#B8B8A0';
local cane = '#6FA83E';
local dryCane = '#C8B45A';
local bark = '#4A3830';
local shrine = { wall: '#EFE4CC', post: '#C03A28', window: '#FFD27A', roof: '#38505A', trim: '#D8B050' };

local top(seed) = [f.course(0, 0.16, turf, 0.14), f.fringe(0.55, darkTurf, '#8CC850', seed, 12)] + [
  s.cylinder(0.5 + 0.16 * f.noise(seed + i), 0.04, f.pick(['#D0CCA8', '#C0BE9C'], seed + i), [0.5 * f.noise(seed + i + 5) - 0.3, 0, 1.4 * i - 0.7]) { sides: 6, scale: [1.7, 1, 1], turn: [0, 30 * f.noise(seed + i), 0] }
  for i in [0, 1]
] + [f.tuft(0.25 + 0.25 * f.noise(seed + i), darkTurf, '#A8D860', [-2.3, 0, i - 1.2 + 0.5 * f.noise(seed - i)]) for i in [0, 1, 2]];

// A fan of leaves on a twig; `side` is 1 or -1.
local spray(y, z, side, size) = [
  f.cutout([[0, 0], [0.4, 0.09], [1.1, 0], [0.4, -0.09]], if angle % 2 == 0 then '#3E8A3A' else '#7CC048', [0.2, y, z + 0.1 * side])
  { scale: [1, size, size], turn: [if side > 0 then angle else 180 - angle, 0, 0] }
  for angle in [-21, 12, 47]
];
local stalk(radius, height, lean, z, seed) = s.group([
  f.pole(radius, height + 14, '#2F6434', [0, -14, 0]) { top: '#9CCB52', sides: 5 },
  f.panel(2.2 * radius, 0.07, '#D8E8A0', [radius, -4 + f.noise(seed), 0]) { repeat: { count: std.floor((height + 4) / 1.5), step: [0, 1.5, 0] } },
] + std.flattenArrays([
  spray(height * (0.42 + 0.1 * i + 0.04 * f.noise(seed + i)), 0, if (i + seed) % 2 == 0 then 1 else -1, 1 + 0.6 * f.noise(seed + i))
  for i in std.range(0, 5)
]), [0.3 * z, 0, z]) { turn: [lean, 0, 0] };

local crown(radius, color, at, seed) = f.rock([radius, 0.5 * radius, radius], s.darker(color, 0.25), at, seed) { top: s.lighter(color, 0.15) };
// Its top is at y = 0.
local pillar(radius, seed) = [
  f.crag(radius, 52, [1.3, 1.1, 1.15, 0.9, 1.05, 0.95, 0.8], '#44585A', [0, -52, 0], seed) { top: '#8A9888' },
  crown(0.95 * radius, darkTurf, [0, -0.1 * radius, 0], seed),
  crown(0.45 * radius, darkTurf, [0.7 * radius, -9, 0.7 * radius], seed + 1),
];
local maple(size, at) = s.group([
  s.tube([[0, -2, 0], [0, 0.4, 0], [0, 0.7, 0.1], [0, 1, 0]], [0.09, 0.02], bark) { sides: 4 },
  f.beam([0, 0.4, 0], [0, 0.75, -0.35], 0.025, bark),
] + [
  crown(0.2 + 0.08 * f.noise(i), f.pick(['#F8502A', '#FF9430', '#E0382A'], i), [0.2 * f.noise(i + 7), spots[i][1], spots[i][0]], i) { glow: 0.3 }
  for spots in [[[0, 1.2], [-0.26, 1.04], [0.26, 1.02], [0, 0.92], [-0.48, 0.82], [0.48, 0.8], [-0.2, 0.74]]]
  for i in std.range(0, 6)
], at) { scale: [size, size, size] };
local peak(radius, height, z, seed) = f.crag(radius, height + 60, [1.5, 1.3, 1.1, 1, 0.85, 0.75, 0.3], '#3A5C60', [0, -60, z], seed) { top: '#4C7C68' };

{
  top0: top(0),
  top1: top(20),
  top2: top(40),
  face0: f.bedrock(rocks, '#2A3430', 0),
  face1: f.bedrock(rocks, '#2A3430', 30),
  face2: self.face0 + [f.rock([0.3, 0.16, 0.8], darkTurf, [1.3, -1.7, 0]) { top: turf }, f.tuft(0.5, darkTurf, turf, [1.5, -1.6, 0.2])] + [
    f.cutout([[0, 0], [0.1, -0.1], [0, -0.26], [-0.1, -0.1]], f.pick([turf, darkTurf], i), [1.46, -1.7, 0.3 * i - 0.5]) { repeat: { count: 2 + (i * 3) % 4, step: [0, -0.22, 0] } }
    for i in std.range(0, 3)
  ],
  slab: [
    s.cylinder(0.16, 3, f.pick([dryCane, '#B8B04E', '#D4C470'], i), [0.32 * i - 1.12, -0.16, 0]) { turn: [90, 0, 0], sides: 6 }
    for i in std.range(0, 7)
  ] + [
    s.cylinder(0.15, 2.8, cane, [0, -0.44, -1]) { turn: [0, 0, 90], sides: 6, repeat: { count: 2, step: [0, 0, 2] } },
    s.box([2.62, 0.37, 0.14], '#6A4428', [0, -0.17, -1]) { repeat: { count: 2, step: [0, 0, 2] } },
  ],
  gate: [
    s.lathe([[0.2, 0], [0.2, 6.4], [0, 7]], darkTurf, [-2, 0, 0]) { sides: 6, top: dryCane, repeat: { count: 7, step: [0.52, 0, 0] } },
    s.box([3.8, 0.24, 0.62], '#6A4428', [-0.45, 1.2, 0]) { repeat: { count: 3, step: [0, 2.1, 0] } },
    f.panel(0.4, 1.2, '#FFE070', [1.5, 2.7, 0]) { glow: 1 },
    f.panel(0.1, 0.8, shrine.post, [1.52, 2.7, 0]),
  ],

  prop0: [
    f.block([0.5, 0.16, 0.5], pale, [-2, 0, 0]),
    f.pole(0.12, 0.8, pale, [-2, 0, 0]),
    f.block([0.46, 0.1, 0.46], pale, [-2, 0.78, 0]),
    f.block([0.3, 0.32, 0.3], '#FFD27A', [-2, 0.88, 0]) { glow: 1 },
    f.halo(0.7, '#FFC860', [-1.8, 1.04, 0]),
  ] + f.roof(0.8, 0.26, 0.6, '#8A9080', [-2, 1.2, 0], pale),
  prop1: [f.rock([0.4, 0.42, 0.62], rocks[2], [-2, 0.2, 0]) { top: pale }, f.rock([0.25, 0.22, 0.3], rocks[0], [-1.8, 0.1, 0.7], 1)],
  prop2: [
    f.pole(0.06, 0.9, dryCane, [-2.2, 0, -1]) { repeat: { count: 3, step: [0, 0, 1] } },
    s.box([0.06, 0.07, 2.4], dryCane, [-2.14, 0.35, 0]) { repeat: { count: 2, step: [0, 0.35, 0] } },
  ],
  prop3: [crown(0.6, darkTurf, [-2.1, 0.2, 0], 4)] + [f.cutout(f.arc(0.07, 0, 288, 4), '#FFC0D8', [-1.5, 0.2 + 0.25 * f.noise(i), 0.2 * i - 0.4]) { glow: 0.6 } for i in std.range(0, 4)],
  prop4: [f.pole(0.06, 1.5 + 0.6 * i, cane, [-2.15, 0, 0.25 * i]) { turn: [6 * i - 5, 0, 0] } for i in [0, 1]] + [leaf { at: [-2.05, super.at[1], super.at[2]] } for leaf in spray(1.4, -0.1, -1, 0.6) + spray(2, 0.2, 1, 0.6)],

  canes0: [stalk(0.15, 11, -2, 0, 1), stalk(0.11, 9, 4, 0.7, 2)],
  canes1: [stalk(0.17, 12, 2, 0, 4)],
  grove: [stalk(0.15, 9 + 4 * f.noise(i), 5 * i - 5, 1.2 * i, i) for i in [0, 1, 2]],
  pines: pillar(4.5, 1) + [f.pine(6, bark, '#2F6A48', [0, 1, 0])],
  pavilion: pillar(5.5, 2) + f.storey(4.5, 2.8, shrine, [0, 2, 0]),
  temple: pillar(7, 3) + f.pagoda(6, 3, shrine, [0, 2.5, 0]) + [f.pine(5, bark, '#2F6A48', [2, 0.5, 5.5])],
  falls: pillar(8, 4) + [
    f.cutout([[-1, 0], [1, 0], [2.2, -50], [-2.2, -50]], '#FFFFFF', [11, -0.5, 0]) { top: '#A8E4EC', glow: 0.8 },
    f.panel(0.2, 9, '#FFFFFF', [11.2, -6, -0.6]) { glow: 1, repeat: { count: 3, step: [0, -5, 0.6] } },
    crown(2.2, darkTurf, [11, 0, 0], 5),
  ],
  maple0: [maple(7, [0, 0, 0])],
  maples: pillar(5, 5) + [maple(6, [0, 1, -1.5]), maple(4, [2, 0.5, 3])],
  peaks0: [peak(15, 40, 0, 1), peak(11, 20, 19, 2)],
  peaks1: [peak(12, 26, 0, 3), peak(10, 44, -18, 4), peak(13, 10, 20, 5)],
}
