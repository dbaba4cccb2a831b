// What fills the sky and the air of every place. Most of it is white, and takes its colour from a tint.
local f = import 'kit/places/forms.libsonnet';
local s = import 'kit/shapes.libsonnet';

local white = '#FFFFFF';
local shining = { glow: 1 };

local cloudFoot = '#D2CCE0';

// Round puffs, each [z, radius], on a level foot.
local puffs(list) = [
  f.cutout(f.arc(puff[1], 0, 180, 9, [puff[0], 0]), cloudFoot, [0.01 * puff[1], 0, 0]) { top: s.mix(cloudFoot, white, puff[1] / 0.5), scale: [1, 0.8, 1.15] }
  for puff in list
];
local cloud(list) = puffs(list) + [f.cutout([[-1.7, -0.02], [-1.2, -0.07], [1.3, -0.07], [1.8, -0.02], [0, 0.04]], cloudFoot)];
// A piece of a sea of cloud, which reaches down behind the next.
local billow(list) = puffs(list) + [f.panel(2.2, 0.6, cloudFoot, [0, -0.3, 0])];

local disc(radius, color, at=[0, 0, 0]) = f.cutout(f.arc(radius, 0, 350, 35), color, at) + shining;
local bird(z, y, beat) = f.cutout([[0, 0], [0.3, 0.2], [0.7, beat], [0.28, 0.32], [0, 0.14], [-0.28, 0.32], [-0.7, beat], [-0.3, 0.2]], white, [0, y, z]) + shining;
local diamond(width, height, at=[0, 0, 0]) = f.cutout([[width, 0], [0, height], [-width, 0], [0, -height]], white, at) + shining;

{
  cloud0: cloud([[-0.85, 0.24], [-0.45, 0.42], [0.05, 0.5], [0.55, 0.36], [0.92, 0.2]]),
  cloud1: cloud([[-0.6, 0.2], [-0.2, 0.34], [0.25, 0.26], [0.6, 0.15]]),
  cloud2: cloud([[-0.9, 0.18], [-0.5, 0.3], [0, 0.22], [0.4, 0.46], [0.85, 0.26]]),
  billow0: billow([[-0.7, 0.34], [-0.15, 0.5], [0.4, 0.36], [0.8, 0.28]]),
  billow1: billow([[-0.8, 0.28], [-0.35, 0.4], [0.15, 0.3], [0.6, 0.44]]),
  sun: [disc(1, white), s.ring(1, 1.35, '#FFFFFF70', [-0.01, 0, 0]) { top: '#FFFFFF40' } + shining, s.ring(1.35, 3.6, '#FFFFFF40', [-0.01, 0, 0]) { top: '#FFFFFF00' } + shining],
  moon: self.sun + [disc(spot[2], '#D8DEEE', [0.02, spot[1], spot[0]]) for spot in [[-0.35, 0.3, 0.22], [0.3, -0.3, 0.28], [0.35, 0.45, 0.12], [-0.4, -0.4, 0.1]]],
  eclipse: self.sun + [disc(0.94, '#1C1020', [0.02, 0.01, -0.02])],
  stars: [
    local size = 0.003 + 0.005 * std.pow(f.noise(i + 300), 3);
    diamond(size, size, [0, 1 - 0.75 * std.pow(f.noise(i + 150), 1.5), 4.8 * f.noise(i) - 2.4])
    for i in std.range(0, 110)
  ],
  plain: [f.panel(2600, 940, white, [-470, 0, 0]) + s.flat],
  // Light on water.
  glint: [diamond(1, 0.035), diamond(0.5, 0.025, [1, 0, 0.9])],
  flock: [bird(0, 0, 0.36), bird(-1.7, 0.7, 0.12), bird(-2.6, -0.6, 0.45), bird(-4.4, 0.3, 0.24)],

  mote: [diamond(0.035, 0.035), f.halo(0.16, white) { sides: 6 }],
  flake: [f.cutout(f.arc(0.045, 0, 300, 5), white) + shining],
  leaf: [diamond(0.17, 0.04)],
  petal: [diamond(0.08, 0.05)],
  streak: [diamond(1.1, 0.012)],
  raindrop: [diamond(0.012, 0.45) { turn: [12, 0, 0] }],
  // Light that slants down from its origin.
  shaft: [f.cutout([[0, 0], [1.4, 0], [-4, -19], [-7.5, -19]], '#000000') { top: white } + shining],
  bank: [f.halo(1, white, strength='FF') { scale: [1, 2.4, 17] }],
  // Thickest at its origin.
  veil: [
    f.panel(50, band[1] - band[0], s.alpha(white, band[2]), [0, (band[0] + band[1]) / 2, 0]) { top: s.alpha(white, band[3]) } + shining
    for band in [[-2.6, -0.6, 0, 0.99], [-0.6, 0.8, 0.99, 0.9], [0.8, 2.8, 0.9, 0.25], [2.8, 4.6, 0.25, 0]]
  ],
  // Darkens what lies below its origin: the far side of a pit.
  gloom: [f.panel(80, 4, white, [0, -2, 0]) { top: '#FFFFFF00' } + shining, f.panel(80, 20, white, [0, -14, 0]) + shining],
}
