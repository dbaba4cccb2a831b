// The ice caves: a ledge of snow over black water, under a roof of icicles.
local f = import 'kit/places/forms.libsonnet';
local s = import 'kit/shapes.libsonnet';

local snow = '#F2FAFF';
local blueSnow = '#B8D8F4';
local ices = ['#4C9CD8', '#3C88CC', '#60B0E4', '#3878BC'];
local ice = '#8CD8F8';
local rock = '#2C4478';
local aqua = '#58F0FF';
local violet = '#C088FF';

local icicle(radius, length, color, tip, at) = f.spike(radius, length, color, [at[0], at[1] - length, at[2]]) { top: tip, turn: [180, 0, 0] };
local top(seed) = [f.course(0, 0.2, snow, 0.14), f.fringe(0.5, blueSnow, snow, seed, 6) { glow: 0.4 }] + [
  f.cutout([[-0.08, 0], [0.08, 0], [0, -0.6 - 0.5 * f.noise(seed + i)]], snow, [1.44, -0.1, 0.7 * i - 1.2 + 0.3 * f.noise(seed - i)]) { top: ice, glow: 0.5 }
  for i in std.range(0, 3)
] + [
  f.rock([0.4, 0.2, 0.9], blueSnow, [-2.1, 0, f.noise(seed) - 0.5], seed) { top: snow },
  f.cutout(f.arc(0.7, 0, 300, 5), '#D0ECFC', [f.noise(seed + 1) - 0.6, 0.005, 0]) + s.flat,
];
local cluster(size, color, at=[0, 0, 0]) = [s.group([
  f.crystal(shard[0], shard[1], s.darker(color, 0.45), [0.1 * shard[2], 0, shard[2]]) { top: s.lighter(color, 0.5), glow: 0.6, turn: [60 * shard[2], 20, 0] }
  for shard in [[0.17, 1, 0], [0.12, 0.62, 0.3], [0.11, 0.5, -0.34]]
] + [f.halo(0.9, color, [0.3, 0.45, 0], '50')], at) { scale: [size, size, size] }];
// A piece of the roof, hanging from y = 0.
local roof(seed) = [s.box([3, 14, 8], rock, [0, 7, 0]) { rough: 0.7, seed: seed }] + [
  icicle(0.4 + 0.5 * f.noise(seed + i), 1.6 + 3 * f.noise(seed + i), rock, ice, [1, 0.8, 1.5 * i - 3])
  for i in std.range(0, 4)
];
local fir(height, z) = [f.spike(height * (0.3 - 0.07 * i), 0.45 * height, '#1F5060', [0, height * (0.08 + 0.23 * i), z]) { top: snow, sides: 6 } for i in [0, 1, 2]];
local peak(radius, height, z, seed) = [
  f.crag(radius, height, [1.2, 0.66, 0.3, 0], '#3858A0', [0, -2, z], seed) { top: snow, rough: 0.07 * radius },
];
local frozen = { wall: '#A8D0F0', post: '#4878B8', window: aqua, roof: '#D8ECFC', trim: ice };

{
  top0: top(0),
  top1: top(20),
  top2: top(40),
  face0: f.bedrock(ices, '#1C3468', 0),
  face1: f.bedrock(ices, '#1C3468', 30),
  face2: self.face0 + cluster(0.9, aqua, [1.4, -2.6, 0]) + [f.rock([0.3, 0.14, 0.7], blueSnow, [1.35, -2.6, 0]) { top: snow }],
  slab: [s.box([2.5, 0.18, 3], snow, [0, -0.09, 0]), s.box([2.2, 0.42, 3], ices[1], [0, -0.36, 0]) { top: ice, rough: 0.06 }]
        + [icicle(0.14, 0.3 + 0.4 * f.noise(i), ices[2], snow, [0.9, -0.5, 0.7 * i - 1]) for i in std.range(0, 3)],
  gate: [f.crystal(0.48, 6 + f.noise(i), ices[3], [0.75 * i - 2, 0, 0.2 * f.noise(i + 9) - 0.1]) { top: '#D8F8FF', glow: 0.35 } for i in std.range(0, 4)] + cluster(1.4, violet, [1.3, 0, 0]),

  prop0: cluster(1.2, aqua, [-2, 0, 0]),
  prop1: cluster(0.8, violet, [-2, 0, 0]),
  prop2: [f.spike(0.26, 1.2, ices[2], [-2, 0, 0]) { top: snow }, f.spike(0.18, 0.7, ices[2], [-1.9, 0, 0.4]) { top: snow }],
  prop3: [f.rock([0.4, 0.45, 0.65], '#486098', [-2, 0.2, 0]) { top: snow }],
  prop4: [f.pole(0.05, 1.9, '#4A3830', [-2.1, 0, 0]), s.box([0.06, 0.06, 0.6], '#4A3830', [-2.1, 1.8, 0.2])] + f.lantern(0.15, '#FF9A40', [-2.1, 1.58, 0.42]),

  roof0: roof(0),
  roof1: roof(10),
  roof2: roof(20),
  column: [f.crag(2.4, 30, [2, 1, 0.55, 0.5, 0.9, 1.6, 2.6], ices[2], [0, -1, 0], 1) { top: rock }, f.rock([4, 1, 6], blueSnow) { top: snow }],
  spires: [f.spike(1.2 + f.noise(i), 4 + 6 * f.noise(i), ices[3], [i, -1, 2 * i - 2]) { top: snow, rough: 0.2 } for i in [0, 1, 2]],
  aquaCrystals: cluster(8, aqua) + [f.rock([3, 1.2, 4.5], rock)],
  violetCrystals: cluster(7, violet) + [f.rock([3, 1.2, 4.5], rock)],
  frozenFall: [f.crag(1.3, 30, [1.8, 1, 0.9, 1, 1.1], '#C8F4FF', [f.noise(i), -1, 1.7 * i - 3.4], i) { top: ices[0], glow: 0.5 } for i in std.range(0, 4)],
  shrine: [f.rock([6, 2, 8], blueSnow) { top: snow }] + f.pagoda(6, 3, frozen, [0, 1.5, 0]),
  firs: [f.rock([3, 1.2, 6], blueSnow) { top: snow }] + fir(9, 0) + fir(6, 3) + fir(5, -3),
  floe: [s.cylinder(1.6, 0.5, ices[2]) { top: snow, sides: 5, rough: 0.12 }, s.cylinder(0.7, 0.4, ices[2], [1, 0, 2.6]) { top: snow, sides: 5 }],
  peaks0: peak(34, 50, 0, 1) + peak(26, 30, 36, 2),
  peaks1: peak(38, 38, 0, 3),
  aurora: [
    local wave(at) = 0.5 * std.sin(at * 0.45) + 0.2 * std.sin(at * 1.1);
    f.cutout([[0, wave(i)], [0.5, wave(i + 1)], [0.5, wave(i + 1) + 2], [0, wave(i) + 2]], s.mix('#000000', '#30C888', std.sin(3.14 * (i + 0.5) / 24)), [0, 0, 0.5 * i - 6]) { top: '#000000' }
    for i in std.range(0, 23)
  ],
}
