// Effects, each an object on the Effect layer. They play whenever they are shown, and all but `trail`, `glow` and
// `shadow` are particle systems, so they end by themselves. Forward is +z. Place one with `{ position, rotation, scale }`
// and change any field of its systems with `tuned`: `tuned(sparks(gold), { delay: 0.1 }) { position: [0, 1, 0] }`.
local s = import 'kit/shapes.libsonnet';

local white = '#FFFFFF';
local clear(color) = std.substr(color, 0, 7) + '00';
local fadeOut = [white, white, '#FFFFFF00'];
local fadeInOut = ['#FFFFFF00', white, white, '#FFFFFF00'];

local particles(name, fields) = { name: name, layer: 'Effect', components: [{ class: 'ParticleSystem', fog: 0 } + fields] };
// One model that lives for `seconds`.
local flare(name, shapes, seconds, fields={}) =
  particles(name, { shapes: shapes, burst: 1, variety: 0, lifetime: seconds, colors: fadeOut } + fields);
local stream(rate) = { looping: true, rate: rate };

// Uneven but repeatable, from -1 to 1.
local wobble(i, seed) = std.sin(i * i * 2.4 + i * seed * 1.7 + seed);

{
  particles:: particles,
  flare:: flare,

  tuned(effect, fields):: effect {
    components: [if c.class == 'ParticleSystem' then c + fields else c for c in std.get(effect, 'components', [])],
    children: [$.tuned(child, fields) for child in std.get(effect, 'children', [])],
  },
  delayed(effect, seconds):: $.tuned(effect, { delay: seconds }),
  // Plays again every `seconds` for as long as it is shown.
  looped(effect, seconds):: $.tuned(effect, { looping: true, duration: seconds }),
  // Several as one. Its own empty system answers `isAlive` and `simulate` for them all.
  group(name, effects):: particles(name, {}) { children: effects },

  // Blades.

  // A crescent swept from one angle to the other: 0 is ahead, 90 overhead. Turn it about z to tilt the cut.
  slash(color, radius=1.6, from=120, to=-50, width=0.45, seconds=0.2)::
    local sweep = { arc: [from, to], crescent: true, sides: 18 };
    flare('Slash', [
      s.ring(radius * (1 - width), radius, clear(color)) + sweep { top: color },
      s.ring(radius * (1 - width * 0.28), radius * 1.01, color) + sweep { top: white },
    ], seconds, { sizes: [0.85, 1, 1.05], turning: [(from - to) * 0.25 / seconds, 0, 0] }),
  // Blades that circle the object, level with the ground but for a slight tilt.
  whirl(color, radius=2, seconds=0.5, turns=2)::
    flare('Whirl', [
      s.ring(radius * 0.55, radius, clear(color)) { arc: [150, 0], crescent: true, sides: 14, top: color, repeat: { count: 2, turn: [180, 0, 0] } },
      s.ring(radius * 0.9, radius, color) { arc: [150, 0], crescent: true, sides: 14, top: white, repeat: { count: 2, turn: [180, 0, 0] } },
    ], seconds, { colors: fadeInOut, turning: [360 * turns / seconds, 0, 0] }) { rotation: [0, 0, 68] },
  // A thrust's point of light, from the object forward.
  thrust(color, length=3, width=0.6, seconds=0.18)::
    local point(half, shade) = s.extrude([[0, 0], [length * 0.7, half], [length, 0], [length * 0.7, -half]], 0.02, shade);
    flare('Thrust', [
      point(width / 2, color),
      point(width / 6, white),
    ], seconds, { sizes: [0.6, 1, 1.05], growth: [0, 0, 1] }),

  // Bursts.

  flash(color, size=2, seconds=0.16)::
    particles('Flash', { texture: 'fx/glow', burst: 1, variety: 0, lifetime: seconds, startSize: size, sizes: [0.6, 1, 1], colors: [white, color, clear(color)] }),
  star(color, size=1.6, seconds=0.15)::
    particles('Star', { texture: 'fx/star', burst: 1, variety: 0, lifetime: seconds, startSize: size, spin: 90, sizes: [0.5, 1, 0.3], colors: [white, white, color] }),
  sparks(color, count=10, speed=12, size=0.16, seconds=0.35)::
    particles('Sparks', {
      texture: 'fx/soft',
      burst: count,
      lifetime: seconds,
      startSpeed: speed,
      startSize: size,
      variety: 0.6,
      drag: 5,
      gravityModifier: 0.6,
      stretch: 0.05,
      sizes: [1, 0.8, 0],
      colors: [white, color, color],
    }),
  smoke(color='#8A8FA0', count=6, size=1, seconds=0.6)::
    particles('Smoke', {
      texture: 'fx/puff',
      blend: 'Alpha',
      burst: count,
      lifetime: seconds,
      radius: size * 0.25,
      startSpeed: size * 3,
      startSize: size,
      drag: 4,
      gravityModifier: -0.15,
      spin: 60,
      sizes: [0.5, 1, 1.1],
      colors: [color + 'D0', color + '90', clear(color)],
    }),
  // Kicked up along the ground.
  dust(color='#D8CDB8', size=0.7):: $.tuned($.smoke(color, 6, size, 0.4), { spread: 85, area: [0.2, 0, size * 0.6] }),
  debris(color, count=8, size=0.25, speed=8)::
    particles('Debris', {
      shapes: [s.box([1, 0.7, 0.8], color) { taper: [0.5, 0.6] }],
      blend: 'Opaque',
      burst: count,
      lifetime: 0.8,
      spread: 60,
      startSpeed: speed,
      startSize: size,
      gravityModifier: 2.4,
      spin: 500,
      sizes: [1, 1, 1, 0],
    }),
  // A ring that grows to `radius`, facing the camera.
  ring(color, radius=2, seconds=0.3, width=0.25)::
    flare('Ring', [s.ring(radius * (1 - width), radius, clear(color)) { top: color }], seconds, { sizes: [0.2, 0.7, 0.9, 1] }),
  // The same along the ground, with a low wall of light so that it shows from the side.
  shockwave(color, radius=3, seconds=0.4)::
    flare('Shockwave', [
      s.ring(radius * 0.6, radius, clear(color), [0, 0.06, 0]) + s.flat { top: color },
      s.lathe([[radius, 0.05], [radius * 1.08, radius * 0.22]], color) { top: clear(color), sides: 24 },
    ], seconds, { sizes: [0.15, 0.7, 0.9, 1] }),

  // Where a blow lands.
  hit(color, size=1):: $.group('Hit', [$.flash(color, 1.8), $.star(color), $.sparks(color)]) { scale: size },
  burst(color, radius=2):: $.group('Burst', [
    $.flash(color, radius * 2.4, 0.28),
    $.ring(color, radius),
    $.sparks(color, 18, radius * 8, 0.22, 0.5),
  ]),
  explosion(color='#FF7A2F', radius=2):: $.group('Explosion', [
    $.smoke('#3A3440', 7, radius * 0.8, 0.8),
    $.tuned($.smoke(color, 7, radius * 0.75, 0.4), { blend: 'Additive', colors: ['#FFF2C0', color, clear(color)] }),
    $.burst(color, radius),
  ]),

  // Light.

  // From the object forward.
  beam(color, length=10, width=0.8, seconds=0.4)::
    flare('Beam', [
      s.quad(length, width * 2, color, [0, 0, length / 2]),
      s.quad(length, width * 0.7, white, [0, 0, length / 2]),
    ], seconds, { texture: 'fx/band', sizes: [0.3, 1, 0.9, 1, 0], growth: [1, 1, 0], colors: [white] }),
  // From the ground up.
  pillar(color, radius=0.8, height=6, seconds=0.5)::
    flare('Pillar', [
      s.cylinder(radius * layer[0], height, layer[1], [0, height / 2, 0]) { top: clear(color), sides: 12 }
      for layer in [[1, color + '90'], [0.7, color + '90'], [0.35, white]]
    ], seconds, { sizes: [0.3, 1, 0.9, 0.1], growth: [1, 0, 1] }),
  // From the object up; turn it by 90 about x to send it forward.
  lightning(color, length=7, seconds=0.25, seed=1)::
    local joints = 9;
    local path = [[0, length * i / joints, if i == 0 then 0 else wobble(i, seed) * length * 0.06] for i in std.range(0, joints)];
    local fork = [[0, path[5][1] - i * length * 0.09, path[5][2] + (i + wobble(i, seed + 1) * std.sign(i) * 0.7) * length * 0.05] for i in std.range(0, 3)];
    flare('Lightning', [
      s.tube(path, [0.14, 0.26, 0.2], color + 'B0') { sides: 4 },
      s.tube(path, [0.04, 0.08, 0.06], white) { sides: 4 },
      s.tube(fork, [0.09, 0], color) { sides: 4 },
    ], seconds, { colors: [white, white, '#FFFFFF50', white, '#FFFFFF00'] }),
  // Light drawn into the object: a wind-up.
  gather(color, radius=1.5, seconds=0.5)::
    particles('Gather', { texture: 'fx/soft', rate: 50, duration: seconds, lifetime: 0.25, variety: 0, radius: radius, startSpeed: -radius * 4, startSize: 0.12, stretch: 0.06, colors: [clear(color), color, white] }),

  // These last for as long as they are shown.

  glow(color, size=1.5):: {
    name: 'Glow',
    layer: 'Effect',
    components: [s.mesh([s.quad(size, size, color)]) { texture: 'fx/glow', blend: 'Additive', billboard: true }],
  },
  flame(color='#FF7A2F', size=0.8)::
    particles('Flame', stream(26) {
      texture: 'fx/soft',
      lifetime: 0.5,
      spread: 15,
      area: [size * 0.15, 0, size * 0.15],
      startSpeed: size * 2.6,
      startSize: size,
      sizes: [0.7, 1, 0.55, 0],
      colors: ['#FFE9A0B0', color, clear(color)],
      worldSpace: true,
    }),
  // Specks that rise around the object.
  aura(color, radius=0.7, rate=14)::
    particles('Aura', stream(rate) { texture: 'fx/star', lifetime: 0.9, area: [radius, 0.2, radius], spread: 8, startSpeed: 2.2, startSize: 0.35, sizes: [0, 1, 0.7, 0], colors: [white, color, color] }),
  // Specks left behind by something that flies.
  wake(color, size=0.3, rate=40)::
    particles('Wake', stream(rate) { texture: 'fx/glow', lifetime: 0.4, startSpeed: 1, startSize: size, sizes: [1, 0], colors: [white, color, color], worldSpace: true }),
  trail(color, width=0.4, seconds=0.25):: {
    name: 'Trail',
    layer: 'Effect',
    components: [{ class: 'Trail', texture: 'fx/band', width: width, lifetime: seconds, colors: [color, clear(color)], fog: 0 }],
  },
  // A ball of light with a tail: a shot.
  orb(color, radius=0.25):: {
    name: 'Orb',
    layer: 'Effect',
    components: [s.mesh([s.sphere(radius, s.lighter(color, 0.7)) { glow: 1 }])],
    children: [$.glow(color, radius * 7), $.trail(color, radius * 3.5)],
  },
  shadow(radius=0.7):: {
    name: 'Shadow',
    components: [
      s.mesh([s.quad(radius * 2, radius * 2, '#0A0C1888', [0, 0.03, 0]) + s.flat]) { texture: 'fx/soft', blend: 'Alpha', unlit: true, sortingOrder: -1 },
    ],
  },
}
