// The shapes that every model is made of; docs/drawing.md has the whole story. Each is centred on `at`. More keys follow
// in braces: `box([1, 2, 1], red, [0.5, 1, 0]) { bevel: 0.1, turn: [0, 0, 10], mirror: true }`.
local origin = [0, 0, 0];
local hexDigits = '0123456789ABCDEF';
local byte(value) =
  local whole = std.floor(std.clamp(value, 0, 255) + 0.5);
  hexDigits[std.floor(whole / 16)] + hexDigits[whole % 16];
local digit(character) = local code = std.codepoint(character); code % 16 + (if code > 57 then 9 else 0);
local channel(color, at) = digit(color[at]) * 16 + digit(color[at + 1]);

{
  // Solids. Round ones stand along y.

  box(size, color, at=origin):: { kind: 'Box', size: size, color: color, at: at },
  // A ramp: full height at its back (-z), an edge at its front.
  wedge(size, color, at=origin):: { kind: 'Wedge', size: size, color: color, at: at },
  cone(radius, height, color, at=origin)::
    { kind: 'Cone', size: [2 * radius, height, 2 * radius], color: color, at: at },
  cylinder(radius, height, color, at=origin)::
    { kind: 'Cylinder', size: [2 * radius, height, 2 * radius], color: color, at: at },
  // `radius` is one number or three.
  sphere(radius, color, at=origin):: {
    kind: 'Sphere',
    size: if std.isArray(radius) then [2 * r for r in radius] else [2 * radius, 2 * radius, 2 * radius],
    color: color,
    at: at,
  },
  // `profile` is [radius, y] from the bottom up.
  lathe(profile, color, at=origin):: { kind: 'Lathe', points: profile, color: color, at: at },
  // A horn, tail, limb or rope through [x, y, z] points; `radii` is a ramp along it.
  tube(path, radii, color):: { kind: 'Tube', path: path, radii: radii, color: color },

  // Shapes drawn as the side camera sees them: to the right is +z, and they face +x.

  // `outline` is [z, y] points, either way round; `bevel` sharpens the rim like a blade's.
  extrude(outline, thickness, color, at=origin)::
    { kind: 'Extrude', points: outline, size: [thickness, 1, 1], color: color, at: at },
  // `arc: [from, to]` in degrees (0 is +z, 90 is up) takes a part of it, and `crescent: true` points that part's ends.
  ring(inner, outer, color, at=origin):: { kind: 'Ring', radii: [inner, outer], color: color, at: at },
  quad(width, height, color='#FFFFFF', at=origin):: { kind: 'Quad', size: [0, height, width], color: color, at: at },
  // Lays one of these three on the ground: `ring(1, 2, gold) + flat`.
  flat:: { turn: [0, 0, 90] },

  // Shapes placed as one: a list, or the name of a shared model. A `color` multiplies theirs.
  group(shapes, at=origin):: { kind: 'Group', shapes: shapes, at: at },

  // The component, and an object that carries it.
  mesh(shapes):: { class: 'Mesh', shapes: shapes },
  part(name, shapes, position=origin, children=[])::
    { name: name, position: position, components: [$.mesh(shapes)], children: children },

  // Colours. These cost the interpreter time: name the result once.
  mix(from, to, amount)::
    '#' + std.join('', [byte(channel(from, at) * (1 - amount) + channel(to, at) * amount) for at in [1, 3, 5]]),
  darker(color, amount=0.3):: $.mix(color, '#10121F', amount),
  lighter(color, amount=0.3):: $.mix(color, '#FFFFFF', amount),
  alpha(color, opacity):: std.substr(color, 0, 7) + byte(255 * opacity),
}
