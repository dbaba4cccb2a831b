// What the scenery of several places is built from. Each maker gives a shape or a list of them, standing on `at`.
local s = import 'kit/shapes.libsonnet';

local origin = [0, 0, 0];
local radians(degrees) = degrees * 0.0174533;

{
  local f = self,

  // From 0 to 1, and the same for the same whole number.
  noise(i):: local wave = std.sin(i * 12.9898 + 1) * 437.585; wave - std.floor(wave),
  pick(list, i):: list[std.floor(f.noise(i) * std.length(list))],
  // [z, y] points along a circle.
  arc(radius, from, to, steps, centre=[0, 0]):: [
    local angle = radians(from + (to - from) * i / steps);
    [centre[0] + radius * std.cos(angle), centre[1] + radius * std.sin(angle)]
    for i in std.range(0, steps)
  ],
  // The outline whose right half is `half`.
  symmetric(half):: half + [[-p[0], p[1]] for p in std.reverse(half) if p[0] != 0],

  // Seen only from the camera's side, at a triangle a corner.
  cutout(outline, color, at=origin):: s.extrude(outline, 0, color, at),
  panel(width, height, color, at=origin)::
    f.cutout([[-width / 2, -height / 2], [width / 2, -height / 2], [width / 2, height / 2], [-width / 2, height / 2]], color, at),
  block(size, color, at=origin):: s.box(size, color, [at[0], at[1] + size[1] / 2, at[2]]),
  pole(radius, height, color, at=origin):: s.cylinder(radius, height, color, [at[0], at[1] + height / 2, at[2]]) { sides: 6 },
  spike(radius, height, color, at=origin):: s.cone(radius, height, color, [at[0], at[1] + height / 2, at[2]]) { sides: 5 },
  beam(from, to, radius, color):: s.tube([from, to], [radius], color) { sides: 4 },
  rock(radii, color, at=origin, seed=0):: s.sphere(radii, color, at) { sides: 6, rough: 0.2 * std.min(radii[1], radii[2]), seed: seed },
  // A mountain or a pillar of rock: `profile` is the share of `radius` at even steps from its foot to its top.
  crag(radius, height, profile, color, at=origin, seed=0)::
    s.lathe([[radius * profile[i], height * i / (std.length(profile) - 1)] for i in std.range(0, std.length(profile) - 1)], color, at)
    { sides: 7, rough: 0.13 * radius, seed: seed },
  crystal(radius, height, color, at=origin)::
    s.lathe([[0.7 * radius, 0], [radius, 0.72 * height], [0, height]], color, at) { sides: 5 },
  // A line that sags from z = 0 to `length`.
  slack(length, sag, radius, color, at=origin)::
    s.tube([[0, -4 * sag * i / 6 * (1 - i / 6), length * i / 6] for i in std.range(0, 6)], [radius], color) { sides: 3, at: at },

  // Light in the air around a lamp.
  halo(radius, color, at=origin, strength='70')::
    s.ring(0, radius, color + strength, at) { top: color + '00', glow: 1, sides: 12 },
  lantern(radius, color, at):: [
    s.sphere([radius, 0.85 * radius, radius], color, at) { top: '#FFD9A0', glow: 1, sides: 6 },
    s.box([radius, 2 * radius, 0.9 * radius], '#3A2020', at),
    f.halo(3.2 * radius, color, [at[0] + radius, at[1], at[2]], '60'),
  ],
  flame(height, at, color='#FF6A1E'):: [
    f.cutout([[p[0] * height, p[1] * height] for p in [[0, 0], [0.3, 0.2], [0.24, 0.62], [0.12, 0.48], [-0.02, 1], [-0.16, 0.5], [-0.26, 0.6], [-0.3, 0.2]]], '#FFF0A0', at)
    { top: color, glow: 1 },
    f.halo(1.5 * height, color, [at[0] + 0.1, at[1] + 0.4 * height, at[2]]),
  ],

  // Tiles with upturned eaves.
  roof(width, height, depth, color, at=origin, trim='#E8B84A'):: [
    s.extrude(f.symmetric([[width * p[0], height * p[1]] for p in [[0.36, 0], [0.46, 0.12], [0.53, 0.48], [0.43, 0.34], [0.33, 0.5], [0.24, 1]]]), depth, color, at)
    { top: s.lighter(color, 0.22), taper: [0.3, 1] },
    s.box([0.34 * depth, 0.1 * height, 0.54 * width], trim, [at[0], at[1] + height, at[2]]),
  ],
  // One floor of a house, under its roof. `style` has the colours `wall`, `post`, `window` and `roof`.
  storey(width, height, style, at=origin)::
    local bays = std.max(1, std.floor(width / 1.7 + 0.5)), bay = width / bays, depth = 0.6 * width, front = at[0] + depth / 2;
    local each(count) = { repeat: { count: count, step: [0, 0, bay] } };
    [
      f.block([depth, height, width], style.wall, at) { top: s.darker(style.wall, 0.35) },
      f.panel(0.22, height, style.post, [front + 0.06, at[1] + height / 2, at[2] - width / 2]) + each(bays + 1),
      f.panel(0.42 * bay, 0.4 * height, style.window, [front + 0.06, at[1] + 0.52 * height, at[2] - width / 2 + bay / 2]) + each(bays) + { glow: 1 },
    ] + f.roof(1.25 * width + 0.8, 0.6 * height, depth + 1, style.roof, [at[0], at[1] + height - 0.05, at[2]], style.trim),
  pagoda(width, storeys, style, at=origin):: std.flattenArrays([
    f.storey(width * (1 - 0.55 * i / storeys), 2.2, style, [at[0], at[1] + 3 * i, at[2]])
    for i in std.range(0, storeys - 1)
  ]) + [f.spike(0.22, 2.6, style.trim, [at[0], at[1] + 3 * storeys + 0.3, at[2]])],
  // A ceremonial archway.
  archway(width, height, style, at=origin)::
    local up(y, z=0) = [at[0], at[1] + y, at[2] + z];
    [
      f.pole(0.05 * width, height, style.post, up(0, -0.4 * width)) { repeat: { count: 2, step: [0, 0, 0.8 * width] } },
      s.box([0.1 * width, 0.05 * height, 1.05 * width], style.post, up(0.78 * height)),
      s.box([0.12 * width, 0.14 * height, 0.26 * width], style.trim, up(0.88 * height)),
    ] + f.roof(1.3 * width, 0.2 * height, 0.3 * width, style.roof, up(0.97 * height), style.trim),
  // A leaning pine with flat crowns.
  pine(size, bark, leaves, at=origin):: s.group([
    s.tube([[0, 0, 0], [0, 0.35, 0.1], [0, 0.6, -0.06], [0, 0.92, 0.08]], [0.06, 0.025], bark) { sides: 4 },
  ] + [
    f.rock([0.25, 0.1, crown[2]], leaves, [0, crown[1], crown[0]]) { top: s.lighter(leaves, 0.25) }
    for crown in [[0.08, 0.98, 0.3], [-0.26, 0.7, 0.3], [0.34, 0.56, 0.26]]
  ], at) { scale: [size, size, size] },
  tuft(size, color, tip, at=origin):: f.cutout(
    [[size * p[0], size * p[1]] for p in [[-0.3, 0], [0.3, 0], [0.62, 0.6], [0.2, 0.3], [0.18, 1], [-0.02, 0.34], [-0.3, 0.84], [-0.2, 0.26], [-0.64, 0.46]]], color, at
  ) { top: tip },

  // The lane's floor is `tile` long to a piece, and reaches from `back` to `front` in x. The front is kept short, so
  // that a wall ahead does not hide the hero.
  tile: 3,
  front: 1.3,
  back: -2.3,
  // A layer of the floor, from `top` down by `thickness`, standing out by `lip`.
  course(top, thickness, color, lip=0, length=f.tile, z=0)::
    s.box([f.front - f.back + 2 * lip, thickness, length], color, [(f.front + f.back) / 2, top - thickness / 2, z]),
  // Flagstones in `colors`, as the top of a tile.
  paving(colors, seed, columns=2, rows=3)::
    local long = f.tile / columns, wide = (f.front - f.back) / rows;
    [
      f.panel(long - 0.05, wide - 0.05, f.pick(colors, seed + 7 * row + column), [f.back + wide * (row + 0.5), 0.004, long * (column + 0.5) - f.tile / 2]) + s.flat
      for row in std.range(0, rows - 1)
      for column in std.range(0, columns - 1)
    ],
  // What shows between the blocks of a square of wall, and leaves them their ends.
  core(color):: [f.course(0, f.tile, color, -0.06, f.tile - 0.16), f.panel(f.tile, f.tile, color, [f.front - 0.06, -f.tile / 2, 0])],
  // A square of wall below y = 0, in courses of blocks.
  masonry(colors, mortar, seed, courses=4)::
    local high = f.tile / courses;
    f.core(mortar) + [
      local cuts = if row % 2 == 0 then [-1.5, 0, 1.5] else [-1.5, -0.75, 0.75, 1.5];
      local color = f.pick(colors, seed + 5 * row + i);
      f.course(-row * high - 0.02, high - 0.05, s.darker(color, 0.14), 0, cuts[i + 1] - cuts[i] - 0.05, (cuts[i] + cuts[i + 1]) / 2) { top: color }
      for row in std.range(0, courses - 1)
      for i in std.range(0, 1 + row % 2)
    ],
  // The same square in bare rock.
  bedrock(colors, crack, seed):: [f.course(0, f.tile, crack, -0.2)] + [
    local i = seed + 3 * row + column;
    s.box([f.front - f.back - 0.1, 1.3, 1.62], f.pick(colors, i), [-0.5, -0.72 - 0.9 * row - 0.1 * f.noise(i), 1.44 * column - 0.72])
    { rough: 0.13, seed: i, taper: [1, 0.92], top: s.lighter(f.pick(colors, i), 0.1) }
    for row in [0, 1, 2]
    for column in [0, 1]
  ],
  // Snow, turf or sand that hangs over the front edge of a tile, by up to `drop`.
  fringe(drop, color, top, seed, teeth=8):: f.cutout([[1.5, 0], [-1.5, 0]] + [
    [f.tile * i / teeth - 1.5, -drop * (if i % 2 == 0 then 0.4 else 0.55 + 0.45 * f.noise(seed + i))]
    for i in std.range(0, teeth)
  ], color, [f.front + 0.16, 0, 0]) { top: top },
}
