// Coins, the diamond and the emblems of the power-ups. Each faces +x, around its origin.
local s = import 'kit/shapes.libsonnet';

local facing = { turn: [0, 0, 90] };
local coin(radius, face, rim, hole) = [
  s.cylinder(radius, 0.09, rim) + facing { sides: 10, glow: 0.55 },
  s.cylinder(radius * 0.78, 0.11, face) + facing { sides: 10, glow: 0.75 },
  s.box([0.13, radius * 0.5, radius * 0.5], hole) { glow: 0.6 },
];
local mirrored(half) = half + std.reverse([[-point[0], point[1]] for point in half if point[0] != 0]);
local plate(half, thickness, color) = s.extrude(mirrored(half), thickness, color) { glow: 0.7, bevel: 0.04 };
local shieldOutline = [[0, -0.46], [0.3, -0.2], [0.38, 0.3], [0, 0.44]];

{
  silverCoin: coin(0.27, '#F2F6FF', '#A8B8D4', '#5C6C8C'),
  goldCoin: coin(0.33, '#FFE05C', '#F09C20', '#A85410'),
  diamond: [s.lathe([[0, -0.36], [0.33, 0.1], [0.2, 0.28], [0, 0.28]], '#2C8CF0') { top: '#D8FAFF', sides: 6, glow: 0.6 }],

  shield: [plate(shieldOutline, 0.12, '#EAF6FF'), plate(shieldOutline, 0.2, '#2C8CF0') { scale: [1, 0.74, 0.74], top: '#7CDCFF' }],
  heal: [plate([[0, -0.4], [0.36, -0.04], [0.44, 0.18], [0.34, 0.36], [0.15, 0.38], [0, 0.22]], 0.22, '#F0284A') { top: '#FF8C9C' }],
  magnet: [
    s.tube([[0, 0.16, -0.26], [0, -0.1, -0.26], [0, -0.3, -0.13], [0, -0.3, 0.13], [0, -0.1, 0.26], [0, 0.16, 0.26]], [0.12], '#F03C3C') { glow: 0.6 },
    s.cylinder(0.125, 0.2, '#F2F6FF', [0, 0.26, -0.26]) { glow: 0.8, repeat: { count: 2, step: [0, 0, 0.52] } },
  ],
  bomb: [
    s.sphere(0.35, '#2C2C48', [0, -0.06, 0]) { top: '#6C6C98', sides: 10, smooth: true },
    s.tube([[0, 0.22, 0.08], [0, 0.38, 0.14], [0, 0.44, 0.28]], [0.1, 0.035, 0.03], '#E8B84A'),
    s.sphere(0.09, '#FFE27A', [0, 0.45, 0.31]) { glow: 1, sides: 4 },
  ],
  converter: [
    s.group($.goldCoin, [0, -0.12, -0.1]),
    plate([[0, 0.3], [0.24, 0.02], [0.09, 0.02], [0.09, -0.24], [0, -0.24]], 0.2, '#74E860') { at: [0, 0.18, 0.24] },
  ],
}
