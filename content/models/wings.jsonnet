// One wing of each pair, reaching back along -z: its root from the shoulder blade to the wrist, and its tip from there on.
local s = import 'kit/shapes.libsonnet';

// Outlines of one feather, a unit long.
local quill = [[0, 0.03], [-0.55, 0.11], [-1, 0.05], [-0.72, -0.1], [0, -0.03]];
local blade = [[0, 0.05], [-0.8, 0.09], [-1, 0.07], [-0.74, -0.08], [0, -0.05]];
local flame = [[0, 0.03], [-0.3, 0.13], [-0.56, 0.07], [-0.52, 0.17], [-0.76, 0.12], [-1, 0.26], [-0.84, -0.02], [-0.5, -0.13], [-0.2, -0.08]];
local shard = [[-0.06, 0], [-0.32, 0.13], [-0.4, 0.06], [-0.56, 0.13], [-1, 0.1], [-0.56, -0.08], [-0.38, -0.04], [-0.3, -0.11]];

// Feathers as [angle above the level, length], spreading from the joint or set along the way to `toward`. Each is drawn
// upright and then turned, so that its colours run from base to tip.
local fan(outline, feathers, base, tip, style={}, toward=[0, 0]) =
  local count = std.length(feathers);
  [
    local along = (i + 0.6) / count;
    s.extrude([[point[1], -point[0]] for point in outline], 1, base, [0, along * toward[0], along * toward[1]])
    { top: tip, turn: [feathers[i][0] - 90, 0, 0], scale: [0.024 + 0.004 * i, feathers[i][1], 0.5 + 0.5 * feathers[i][1]] } + style
    for i in std.range(0, count - 1)
  ];
local wrist = [0.36, -0.42];
local bone(radius, color) = s.tube([[0, -0.04, 0.02], [0, 0.14, -0.14], [0, 0.36, -0.42]], [radius, 0.8 * radius, radius], color) { sides: 5 };
local plate(outline, color) = s.extrude(outline, 0.085, color) { bevel: 0.03 };
local gem(radius, color) = s.sphere(radius, color) { sides: 4, glow: 1 };
local shining = { glow: 0.85 };

local blood(tip, light) =
  local dark = '#2C1C34', red = '#C8123E';
  {
    Root: fan(shard, [[-66, 0.8], [-42, 0.95]], red, tip, shining, wrist) + [bone(0.055, dark)],
    Tip: fan(shard, [[-24, 1], [2, 1.12], [28, 1.25]], red, tip, shining) + [
      plate([[0.12, -0.1], [0.1, 0.16], [-0.12, 0.62], [-0.1, 0.2], [-0.46, 0.26], [-0.18, 0.02], [-0.3, -0.14]], dark),
      gem(0.085, light),
    ],
  };

local angel(tip, light) =
  local white = '#FFFFFF', gold = '#F4BE42', soft = { glow: 0.55 };
  {
    Root: fan(quill, [[-80, 0.62], [-68, 0.76], [-56, 0.88], [-44, 0.96]], white, tip, soft, wrist) + [bone(0.07, gold)],
    Tip: fan(quill, [[-32, 0.98], [-16, 1.06], [0, 1.14], [15, 1.22], [30, 1.3]], white, tip, soft)
         + fan(quill, [[-40, 0.5], [-14, 0.56], [12, 0.64]], '#FFE9A0', white, { size: [2.4, 1, 1], glow: 0.4 })
         + [plate([[0.1, -0.06], [0.04, 0.14], [-0.24, 0.3], [-0.62, 0.44], [-0.3, 0.14], [-0.12, -0.08]], gold), gem(0.08, light)],
  };

local wings = {
  // 铁羽
  iron:
    local dark = '#56607E', steel = '#8C9AB8', bright = '#E8F0FC';
    {
      Root: fan(blade, [[-66, 0.44], [-52, 0.56], [-38, 0.64]], steel, bright, {}, wrist) + [bone(0.06, dark)],
      Tip: fan(blade, [[-20, 0.68], [0, 0.76], [20, 0.86]], steel, bright) + [
        plate([[0.1, -0.06], [0.04, 0.12], [-0.44, 0.22], [-0.14, -0.1]], dark),
        gem(0.07, '#8CFFF2'),
      ],
    },
  // 恶魔之影
  demon:
    local dark = '#2E2444', skin = '#A452F0', shade = '#54289E';
    local finger(y, z) = s.tube([[0, 0, 0], [0, 0.5 * y + 0.1, 0.55 * z], [0, y, z]], [0.045, 0.03, 0.008], dark) { sides: 4 };
    {
      Root: [
        s.extrude([[0, 0], [-0.42, 0.36], [-0.62, -0.44], [-0.42, -0.22], [-0.22, -0.2], [-0.06, -0.32]], 0.02, skin) { top: shade, glow: 0.4 },
        bone(0.055, dark),
      ],
      Tip: [
        s.extrude([[0.04, 0], [-0.54, 0.2], [-1, 0.2], [-0.74, -0.04], [-0.76, -0.44], [-0.42, -0.42], [-0.16, -0.8]], 0.026, skin) { top: shade, glow: 0.4 },
        finger(0.22, -1.04),
        finger(-0.48, -0.8),
        finger(-0.84, -0.18),
        s.tube([[0, 0, 0], [0, 0.18, 0.02], [0, 0.34, 0.14]], [0.06, 0.04, 0], '#F5EFE0') { sides: 4 },
      ],
    },
  // 红莲业火
  lotus:
    local red = '#E82C28', orange = '#FF8A2A', yellow = '#FFE27A', burning = { glow: 1 };
    {
      Root: fan(flame, [[-76, 0.66], [-56, 0.8], [-36, 0.9]], orange, red, burning, wrist) + [bone(0.06, yellow) + burning],
      Tip: fan(flame, [[-18, 0.95], [8, 1.05], [36, 1.05]], orange, red, burning)
           + fan(flame, [[-34, 0.5], [0, 0.6], [40, 0.58]], '#FFF8D8', '#FFC23A', burning { size: [2.4, 1, 1] }),
    },
  // 断罪血翼 and 神圣天使 are tipped with the colour of the hero who wears them.
  blood0: blood('#3ADCD8', '#8CFFF2'),
  blood1: blood('#FF8A3C', '#FFE27A'),
  blood2: blood('#B060FF', '#EBC4FF'),
  angel0: angel('#8CF0F0', '#22BDB6'),
  angel1: angel('#FFC868', '#FF4A3A'),
  angel2: angel('#D2A8FF', '#8A4CEB'),
};

{ [name + half]: wings[name][half] for name in std.objectFields(wings) for half in ['Root', 'Tip'] }
