// The foundry: an iron walkway over molten metal, among furnaces, pipes and gears.
local f = import 'kit/places/forms.libsonnet';
local s = import 'kit/shapes.libsonnet';

local iron = '#3C3C4C';
local soot = '#221C26';
local steels = ['#9498A8', '#888C9E', '#A0A2B0'];
local plates = ['#4A4858', '#54505E', '#423F50'];
local copper = '#B8683A';
local brass = '#D8A040';
local hot = '#FF7A20';
local whiteHot = '#FFE070';
local molten = { top: whiteHot, glow: 1 };

local top(seed) = [
  f.course(0, 0.34, soot, 0.12),
  f.cutout([[0, 0], [0.25, 0], [0.45, 0.24], [0.2, 0.24]], '#F0B030', [1.43, -0.29, -1.48]) { glow: 0.4, repeat: { count: 6, step: [0, 0, 0.5] } },
] + f.paving(steels, seed, 2, 2);
local plating(seed) = f.core(soot) + [
  f.course(-0.03 - 1.5 * row, 1.44, f.pick(plates, seed + 3 * row + column), 0, 1.44, 1.5 * column - 0.75)
  for row in [0, 1]
  for column in [0, 1]
] + [f.panel(0.07, 0.07, steels[0], [1.32, y, -1.35]) { repeat: { count: 10, step: [0, 0, 0.3] } } for y in [-0.42, -1.35, -1.7]];

local gear(radius, teeth, color) = [
  s.extrude(std.flattenArrays([
    local at = 360 * i / teeth, pitch = 360 / teeth;
    f.arc(0.84 * radius, at - 0.4 * pitch, at, 1) + f.arc(radius, at + 0.12 * pitch, at + 0.46 * pitch, 1)
    for i in std.range(0, teeth - 1)
  ]), 0, color),
  f.cutout(f.arc(0.66 * radius, 0, 337.5, 15), s.darker(color, 0.6), [0.05, 0, 0]),
  f.panel(1.4 * radius, 0.14 * radius, color, [0.1, 0, 0]) { repeat: { count: 3, turn: [60, 0, 0] } },
  f.cutout(f.arc(0.2 * radius, 0, 315, 7), s.lighter(color, 0.2), [0.15, 0, 0]),
];
local chimney(radius, height, z) = [
  f.pole(radius, height, '#6A3830', [0, 0, z]) { sides: 8, taper: [0.7, 0.7], top: iron },
  f.pole(0.85 * radius, 0.5 * radius, soot, [0, 0.7 * height, z]) { sides: 8, repeat: { count: 2, step: [0, 0.28 * height, 0] } },
] + f.flame(1.6 * radius, [0, height + 0.2 * radius, z]);
local chain(length, at) = f.panel(0.16, 0.5, soot, at) { repeat: { count: std.floor(length / 0.6), step: [0, 0.6, 0] } };
local windows(count, y, z, x) = f.panel(0.8, 1.6, hot, [x, y, z]) + molten + { repeat: { count: count, step: [0, 0, 1.7] } };
local hall = { wall: '#5A3C38', post: soot, window: '#FFA030', roof: '#34303E', trim: copper };

{
  top0: top(0),
  top1: top(11),
  top2: top(23),
  face0: plating(0),
  face1: plating(7) + [f.panel(0.1, 0.55, hot, [1.32, -0.88, 0.35]) + molten + { repeat: { count: 5, step: [0, 0, 0.2] } }],
  face2: self.face0 + [s.group(gear(0.62, 8, copper), [1.33, -2.26, -0.6]), s.group(gear(0.42, 6, brass), [1.34, -2.4, 0.4])],
  slab: [
    s.box([2.4, 0.1, 3], steels[2], [0, -0.05, 0]),
    s.box([2.44, 0.14, 3], '#F0B030', [0, -0.17, 0]),
    s.box([2.2, 0.08, 3], iron, [0, -0.62, 0]),
    f.cutout([[0, 0], [0.12, 0], [0.5, -0.3], [0.88, 0], [1, 0], [0.5, -0.42]], iron, [1.1, -0.22, -1.5]) { repeat: { count: 3, step: [0, 0, 1] } },
  ],
  gate: [
    f.pole(0.11, 7, hot, [-1.8, 0, 0]) + molten + { repeat: { count: 6, step: [0.55, 0, 0] } },
    s.box([3.7, 0.6, 0.8], iron, [-0.45, 0.3, 0]) { repeat: { count: 3, step: [0, 3.2, 0] } },
    f.halo(1, hot, [1.4, 3.5, 0]) { scale: [1, 4, 1] },
  ],

  prop0: [f.pole(0.05, 0.95, brass, [-2.25, 0, -1.1]) { repeat: { count: 3, step: [0, 0, 1.1] } }, s.box([0.07, 0.07, 2.4], brass, [-2.25, 0.5, 0]) { repeat: { count: 2, step: [0, 0.45, 0] } }],
  prop1: [s.extrude([[-0.35, 0], [0.35, 0], [0.15, 0.2], [0.2, 0.42], [0.7, 0.66], [-0.45, 0.66], [-0.4, 0.48], [-0.15, 0.4], [-0.15, 0.2]], 0.4, iron, [-2, 0, 0]) { top: steels[0] }, f.block([0.16, 0.07, 0.5], hot, [-2, 0.66, 0]) + molten],
  prop2: [s.tube([[-2.1, 0, -0.8], [-2.1, 0.9, -0.8], [-2.1, 1.1, -0.6], [-2.1, 1.1, 0.6], [-2.1, 0.9, 0.8], [-2.1, 0, 0.8]], [0.15], copper), s.ring(0.18, 0.27, '#E03828', [-1.9, 1.1, 0]) { sides: 8 }],
  prop3: [f.block([0.5, 0.2, 0.55], copper, [-2, at[1], at[0]]) { taper: [0.8, 0.85] } for at in [[-0.3, 0], [0.3, 0], [0, 0.2]]],
  prop4: [f.pole(0.07, 2.6, iron, [-2.2, 0, 0])] + f.lantern(0.18, hot, [-2.2, 2.7, 0]),

  gear0: gear(1, 10, copper),
  gear1: gear(1, 14, '#686478'),
  girder: [
    f.panel(0.3, 34, iron, [0, 11, -0.8]) { repeat: { count: 2, step: [0, 0, 1.6] } },
    f.panel(0.16, 2.2, iron, [-0.05, -4, 0]) { turn: [45, 0, 0], repeat: { count: 10, step: [0, 3.1, 0] } },
    f.panel(0.16, 2.2, iron, [-0.05, -2.45, 0]) { turn: [-45, 0, 0], repeat: { count: 10, step: [0, 3.1, 0] } },
  ],
  // These two hang from their origin.
  hook: [chain(12, [0, -12, 0]), s.ring(0.25, 0.45, iron, [0, -12.6, 0]) { arc: [-200, 90], sides: 6 }],
  ladle: [chain(10, [0, -10.2, 0]), f.beam([0, -10, 0], [0, -11.4, 1], 0.06, soot), f.beam([0, -10, 0], [0, -11.4, -1], 0.06, soot), s.lathe([[0.6, 0], [1, 0.5], [1.1, 1.5]], soot, [0, -12.8, 0]) { top: plates[1] }, s.sphere([1, 0.25, 1], hot, [0, -11.3, 0]) + molten, f.halo(2, hot, [1.2, -11.2, 0])],
  duct: [s.cylinder(0.55, 8, copper) { turn: [90, 0, 0], sides: 6 }, s.cylinder(0.72, 0.4, iron) { turn: [90, 0, 0], sides: 6 }, s.cylinder(0.22, 8, iron, [0, -1.1, 0]) { turn: [90, 0, 0], sides: 4 }],
  furnace: [
    s.lathe([[4.4, 0], [4.8, 4], [4, 8], [2, 11], [1.7, 17]], '#7A4030') { top: iron },
    s.cylinder(4.9, 0.6, soot, [0, 4.8, 0]),
    s.cylinder(4.1, 0.6, soot, [0, 8, 0]),
    f.cutout(f.arc(1.5, 0, 180, 5, [0, 2]) + [[-1.5, 0], [1.5, 0]], whiteHot, [4.7, 0, 0]) { top: hot, glow: 1 },
    f.halo(5, hot, [5, 2, 0]),
    s.tube([[0, 9, 2], [0, 10, 6], [0, 8, 7.5], [0, 0, 7.5]], [0.7], copper),
  ] + f.flame(3, [0, 17, 0]),
  spout: [f.block([4, 14, 6], soot) { top: plates[1], taper: [0.8, 0.8] }, f.block([2, 1, 2.4], copper, [2, 10, 0]), f.cutout([[-0.6, 10], [0.6, 10], [0.9, 0], [-0.9, 0]], whiteHot, [3.1, 0, 0]) { top: hot, glow: 1 }, f.halo(4, hot, [3.3, 1, 0]), windows(2, 12.4, -0.85, 1.9)],
  works: [f.block([8, 5, 16], soot) { top: plates[0] }, windows(8, 3, -6, 4.1)] + f.pagoda(10, 2, hall, [0, 5, -1]) + chimney(1.3, 20, 7),
  stacks: chimney(1.8, 24, 0) + chimney(1.4, 17, 4.5) + [f.block([5, 7, 14], soot, [0, 0, 1]) { top: plates[0] }, windows(6, 4.5, -3.4, 2.6)],
  slag: [f.rock([1.4, 0.45, 2.2], '#802410') { top: soot }, f.rock([0.7, 0.3, 1], '#802410', [1, 0, 2.8], 2) { top: soot }],
  volcano: [f.crag(40, 46, [1.3, 0.75, 0.42, 0.22], '#3A2028', [0, -2, 0], 1), f.halo(26, hot, [14, 46, 0]), s.tube([[7, 44, 0], [15, 35, 2], [21, 27, -1], [29, 17, 3]], [3, 1.5, 0.3], whiteHot) { top: hot, glow: 1, sides: 4 }],
  ridge: [f.crag(36, 24, [1.3, 0.7, 0.1], '#3A2028', [0, -2, 0], 2)],
}
