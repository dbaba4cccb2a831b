// The three weapon lines, plainest first. A weapon is held at its origin and stands along +y with its edge to +z.
local s = import 'kit/shapes.libsonnet';

local steel = '#C4D2E6';
local bright = '#F4F8FF';
local iron = '#56607E';
local leather = '#3A2A34';
local gold = '#F4BE42';

// The whole outline of a shape of which only the +z half is given, from the bottom up.
local symmetric(half) = half + [[-point[0], point[1]] for point in std.reverse(half) if point[0] != 0];
local plate(outline, thickness, color) = s.extrude(outline, thickness, color) { bevel: 0.35 * thickness };
local gem(radius, color, y) = s.sphere([1.25 * radius, 1.2 * radius, radius], color, [0, y, 0]) { sides: 6, glow: 0.8 };
local shaft(radius, from, to, color) = s.cylinder(radius, to - from, color, [0, (from + to) / 2, 0]) { sides: 6 };
// A blade with a thin shining copy of itself that shows past its edge.
local edged(outline, color, shine) =
  local tip = std.foldl(std.max, [point[1] for point in outline], 0);
  local widened(point) = if point[1] == tip then [point[0], tip + 0.07] else if point[0] > 0 then [point[0] + 0.03, point[1]] else point;
  [plate(outline, 0.05, color) { top: s.lighter(color, 0.35) }, s.extrude(std.map(widened, outline), 0.016, shine) { glow: 1 }];
// Three turns of cord around a grip, from `from` up.
local binding(radius, from, step, color) =
  s.cylinder(radius, 0.3 * step, color, [0, from, 0]) { sides: 6, repeat: { count: 3, step: [0, step, 0] } };

local twinBlades =
  local teal = '#22BDB6', deep = '#14708C', light = '#8CFFF2';
  local hilt(color) = [shaft(0.028, -0.13, 0.1, leather), binding(0.033, -0.08, 0.055, color), s.sphere(0.045, color, [0, -0.15, 0]) { sides: 4 }];
  local finGuard = [[-0.13, 0.19], [-0.07, 0.07], [0.08, 0.07], [0.17, 0.22], [0.04, 0.15]];
  [
    // A straight short sword.
    hilt(teal) + [s.box([0.07, 0.05, 0.2], teal, [0, 0.1, 0]) { bevel: 0.015 }]
    + edged([[-0.05, 0.12], [0.035, 0.12], [0.04, 0.72], [-0.05, 0.88]], steel, light),
    // A sabre.
    hilt(teal) + [plate(finGuard, 0.08, teal)]
    + edged([[-0.04, 0.12], [0.04, 0.12], [0.08, 0.5], [0.04, 0.78], [-0.14, 1], [-0.06, 0.7], [-0.03, 0.45]], bright, light),
    // A shark's fin, with a bow over the knuckles.
    hilt(steel) + [s.tube([[0, 0.12, 0.04], [0, 0.05, 0.15], [0, -0.1, 0.14], [0, -0.15, 0]], [0.025], steel), gem(0.05, light, 0.14)]
    + edged([[-0.06, 0.1], [0.06, 0.1], [0.11, 0.62], [-0.06, 1.04], [-0.06, 0.8], [-0.17, 0.72], [-0.06, 0.6], [-0.17, 0.52], [-0.06, 0.4], [-0.15, 0.32], [-0.05, 0.24]], deep, light),
    // A breaking wave.
    hilt(gold) + [plate(finGuard, 0.08, gold), gem(0.055, light, 0.13)]
    + edged([[-0.04, 0.14], [0.05, 0.14], [0.1, 0.34], [0.05, 0.5], [0.15, 0.74], [0.08, 0.98], [-0.08, 1.1], [-0.23, 0.98], [-0.08, 0.98], [-0.01, 0.8], [-0.09, 0.52], [-0.03, 0.34]], teal, bright),
    // A crescent of light on a white spine, with a second below the hand.
    hilt(gold) + [
      plate([[-0.04, 0.14], [0.1, 0.14], [0.18, 0.52], [0.11, 0.92], [-0.18, 1.26], [-0.04, 0.84], [-0.02, 0.5]], 0.035, '#2FD8E8') { top: bright, glow: 1 },
      plate([[-0.07, 0.1], [0.05, 0.1], [0.05, 0.5], [-0.04, 0.9], [-0.07, 0.56], [-0.2, 0.62], [-0.08, 0.38], [-0.2, 0.4]], 0.075, bright),
      plate([[-0.04, -0.15], [-0.1, -0.46], [0.07, -0.28], [0.05, -0.15]], 0.035, light) { glow: 1 },
      s.ring(0.07, 0.12, gold, [0, 0.17, 0]),
      plate(finGuard, 0.1, gold),
      gem(0.065, light, 0.17),
    ],
  ];

local greatswords =
  local crimson = '#D42A38', coal = '#402634', flame = '#FF7A2F', light = '#FFE27A';
  local hilt(color) = [shaft(0.038, -0.28, 0.14, leather), binding(0.045, -0.19, 0.09, color), s.sphere(0.07, color, [0, -0.3, 0]) { sides: 4 }];
  local fuller(width, to, color) = s.extrude(symmetric([[width, 0.24], [width, to - 0.12], [0, to]]), 0.095, color);
  local hornGuard = symmetric([[0, 0.06], [0.22, 0.11], [0.34, 0.36], [0.17, 0.23], [0, 0.27]]);
  [
    // A soldier's broadsword.
    hilt(gold) + [
      s.box([0.12, 0.09, 0.46], gold, [0, 0.16, 0]) { bevel: 0.025 },
      plate(symmetric([[0.12, 0.2], [0.13, 1.24], [0, 1.46]]), 0.08, steel) { top: bright },
      fuller(0.03, 1.15, crimson),
    ],
    // A cleaver with rings on its back.
    hilt(crimson) + [
      s.box([0.14, 0.12, 0.38], crimson, [0, 0.17, 0]) { bevel: 0.035 },
      plate([[-0.12, 0.22], [0.12, 0.22], [0.2, 1.5], [-0.14, 1.3]], 0.09, iron),
      s.extrude([[0.05, 0.24], [0.18, 0.24], [0.28, 1.58], [0.1, 1.46]], 0.03, bright),
      s.ring(0.04, 0.075, gold, [0, 0.6, -0.16]) { sides: 10, repeat: { count: 3, step: [0, 0.26, 0] } },
    ],
    // A knight's blade with a burning groove.
    hilt(gold) + [
      plate(hornGuard, 0.13, gold),
      gem(0.085, flame, 0.17),
      plate(symmetric([[0.11, 0.22], [0.19, 0.46], [0.13, 0.52], [0.19, 1.32], [0, 1.64]]), 0.08, bright),
      fuller(0.055, 1.36, crimson) { top: flame, glow: 0.8 },
    ],
    // A saw of cooling lava.
    local teeth = symmetric([[0.1, 0.24], [0.22, 0.56], [0.12, 0.58], [0.22, 0.9], [0.12, 0.92], [0.22, 1.24], [0.12, 1.26], [0, 1.66]]);
    hilt(flame) + [
      plate(hornGuard, 0.14, crimson),
      gem(0.09, light, 0.17),
      plate(teeth, 0.08, coal),
      s.extrude(teeth, 0.025, flame) { scale: [1, 1.05, 1.3], glow: 1, top: light },
      fuller(0.018, 1.3, flame) { glow: 1 },
    ],
    // A tongue of fire between a phoenix's wings.
    hilt(gold) + [
      plate(symmetric([[0, 0.04], [0.2, 0.08], [0.38, 0.2], [0.28, 0.22], [0.46, 0.42], [0.3, 0.36], [0.36, 0.58], [0.14, 0.32], [0, 0.4]]), 0.14, gold),
      gem(0.11, '#FF4A3A', 0.21),
      plate(symmetric([[0.13, 0.3], [0.26, 0.82], [0.19, 0.78], [0.27, 1.26], [0.18, 1.2], [0.17, 1.52], [0, 1.9]]), 0.05, '#F0441E') { top: light, glow: 1 },
      plate(symmetric([[0.08, 0.3], [0.13, 1.1], [0, 1.52]]), 0.1, crimson),
      s.extrude(symmetric([[0.025, 0.4], [0.04, 1.05], [0, 1.28]]), 0.115, light) { glow: 1 },
    ],
  ];

local glaives =
  local violet = '#8A4CEB', black = '#51467E', light = '#E2B4FF', spark = '#FFF08A';
  local pole(color, fittings) = [
    shaft(0.038, -0.8, 1.05, color),
    binding(0.046, -0.1, 0.09, fittings),
    s.cylinder(0.06, 0.1, fittings, [0, 1.02, 0]) { sides: 6, bevel: 0.02 },
    s.cylinder(0.05, 0.05, fittings, [0, -0.72, 0]) { sides: 6, repeat: { count: 2, step: [0, 1.5, 0] } },
    s.cone(0.055, 0.2, fittings, [0, -0.88, 0]) { sides: 4, turn: [180, 0, 0] },
  ];
  local crescent = [[0.03, 1.16], [0.17, 1.17], [0.15, 1], [0.31, 1.16], [0.31, 1.36], [0.16, 1.54], [0.18, 1.34], [0.03, 1.32]];
  [
    // A plain blade on a pole.
    pole(black, violet) + edged([[-0.04, 1.06], [0.05, 1.06], [0.09, 1.4], [-0.07, 1.7]], steel, light),
    // A broad moon blade with a spur and a tassel.
    pole(black, gold) + [s.cone(0.08, 0.24, violet, [0, 0.86, 0]) { sides: 6 }]
    + edged([[-0.05, 1.06], [0.07, 1.06], [0.17, 1.36], [0.1, 1.62], [-0.15, 1.84], [-0.06, 1.48], [-0.2, 1.4], [-0.06, 1.3]], bright, light),
    // A halberd of two crescents.
    pole(violet, steel) + [
      plate(symmetric([[0.035, 1.06], [0.035, 1.48], [0.08, 1.56], [0, 1.9]]), 0.06, bright),
      plate(crescent, 0.05, light) { glow: 0.6, repeat: { count: 2, turn: [0, 180, 0] } },
      gem(0.065, violet, 1.24),
    ],
    // A forked bolt.
    pole(black, spark) + [gem(0.075, spark, 1.1)]
    + edged([[-0.05, 1.08], [0.08, 1.08], [0.2, 1.42], [0.08, 1.4], [0.18, 1.7], [0.06, 1.68], [0.02, 2], [-0.1, 1.56], [-0.01, 1.57], [-0.1, 1.36], [-0.26, 1.56], [-0.17, 1.22]], violet, spark),
    // A blade of storm light around a captive star.
    pole(black, gold) + [
      plate([[0.02, 1.04], [0.22, 1.2], [0.3, 1.54], [0.18, 1.88], [-0.16, 2.14], [0.02, 1.78], [0.06, 1.46], [-0.04, 1.3]], 0.045, violet) { top: '#FFFFFF', glow: 1 },
      plate([[-0.06, 1.04], [0.1, 1.06], [0.15, 1.4], [0.06, 1.66], [0.02, 1.34], [-0.12, 1.34], [-0.24, 1.64], [-0.24, 1.26]], 0.08, violet),
      s.ring(0.14, 0.18, gold, [0, 1.2, 0]) { sides: 16 },
      gem(0.09, spark, 1.2),
      plate([[-0.03, -0.78], [-0.12, -0.9], [0.04, -1.14], [0.1, -0.86]], 0.04, light) { glow: 1 },
    ],
  ];

local lines = [twinBlades, greatswords, glaives];
{ ['hero' + heroI + '_' + weaponI]: lines[heroI][weaponI] for heroI in [0, 1, 2] for weaponI in [0, 1, 2, 3, 4] }
