// The five pets as figures, by pet index. A pet floats, about 0.8 units tall, with its origin in its middle.
local s = import 'kit/shapes.libsonnet';

local cream = '#FFF4E0';
local ink = '#20182E';
local round = { sides: 16, smooth: true };

// The right eye lies on the head at that point and looks `outward` degrees to the side; the left is its mirror image.
local eyes(x, y, z, iris, outward=42) = [
  s.group([
    s.sphere([0.04, 0.052, 0.02], iris) { top: ink, sides: 12, smooth: true, glow: 1 },
    s.sphere([0.014, 0.016, 0.008], '#FFFFFF', [-0.008, 0.02, 0.016]) { glow: 1 },
  ], [x, y, z]) { turn: [-8, outward, 0], mirror: true },
];
local paws(color, tip, x) = [s.tube([[x, 0.04, 0], [x, -0.1, 0.01], [x, -0.19, 0.04]], [0.06, 0.04, 0.04], color) { top: tip, mirror: true, sides: 8, smooth: true }, s.sphere([0.048, 0.036, 0.06], tip, [x, -0.19, 0.055]) { mirror: true, smooth: true }];
local at(position, shapes) = { position: position, shapes: shapes };

// Every pet has a body and a tail, and any of a head, fore and hind legs, and fins or wings (FinR is mirrored).
local fox =
  local fur = '#FF8232', dark = '#5A2A2E';
  {
    body: [s.sphere([0.15, 0.15, 0.24], fur) + round, s.sphere([0.135, 0.14, 0.12], cream, [0, 0, 0.15]) + round],
    Head: at([0, 0.12, 0.18], eyes(0.115, 0.135, 0.19, '#9A4A18', 36) + [
      s.sphere([0.2, 0.17, 0.18], fur, [0, 0.1, 0.05]) + round,
      s.sphere([0.085, 0.06, 0.12], cream, [0, 0.04, 0.19]) + round,
      s.sphere([0.028, 0.022, 0.022], ink, [0, 0.06, 0.305]) { smooth: true },
      s.cone(0.055, 0.16, cream, [0.13, 0.31, 0.05]) { turn: [-14, 0, -18], sides: 4, mirror: true },
      s.cone(0.09, 0.2, cream, [0.19, 0.02, 0.05]) { turn: [0, 20, -105], sides: 5, mirror: true },
      s.cone(0.1, 0.26, fur, [0.13, 0.33, 0.01]) { top: dark, turn: [-8, 0, -18], sides: 4, mirror: true },
      s.sphere([0.03, 0.06, 0.03], '#FFE27A', [0, 0.23, 0.18]) { glow: 1, sides: 4 },
    ]),
    Tail: at([0, 0.04, -0.2], [
      s.tube([[0, 0, 0], [0, 0.01, -0.09], [0, 0.06, -0.17], [0, 0.14, -0.23], [0, 0.24, -0.25], [0, 0.34, -0.24], [0, 0.43, -0.25], [0, 0.54, -0.32]], [0.04, 0.11, 0.14, 0.13, 0.08, 0], '#F0441E') { top: '#FFF2A0', glow: 0.8, sides: 10, smooth: true },
    ]),
    Fore: at([0, -0.08, 0.13], paws(fur, dark, 0.08)),
    Hind: at([0, -0.07, -0.14], paws(fur, dark, 0.09)),
  };

local tortoise =
  local skin = '#6CC860', rock = '#8C7C6C', gold = '#F4BE42';
  local stumps = [s.cylinder(0.07, 0.17, skin, [0.18, -0.06, 0]) { bevel: 0.025, turn: [0, 0, 16], mirror: true }];
  {
    body: [
      s.lathe([[0.29, -0.05], [0.28, 0.08], [0.18, 0.21], [0, 0.25]], rock) { top: '#C2B39A', rough: 0.018, sides: 7 },
      s.cylinder(0.085, 0.04, '#6C5C54', [0.265, 0.07, 0]) { sides: 6, bevel: 0.012, turn: [0, 0, -72], repeat: { count: 7, turn: [0, 360 / 7, 0] } },
      s.cylinder(0.32, 0.07, '#C8923A', [0, -0.06, 0]) { bevel: 0.025 },
      s.sphere([0.25, 0.08, 0.26], cream, [0, -0.1, 0]),
      s.cone(0.075, 0.24, gold, [0, 0.32, 0]) { sides: 4, top: cream, glow: 0.6 },
      s.cone(0.06, 0.17, gold, [0.2, 0.21, 0]) { sides: 4, turn: [0, 0, -38], glow: 0.6, repeat: { count: 5, turn: [0, 72, 0] } },
    ],
    Head: at([0, -0.02, 0.26], eyes(0.1, 0.135, 0.24, '#6A4A20', 50) + [
      s.tube([[0, -0.02, -0.04], [0, 0.06, 0.1]], [0.07], skin),
      s.sphere([0.14, 0.13, 0.16], skin, [0, 0.1, 0.14]) + round,
      s.sphere([0.11, 0.06, 0.12], cream, [0, 0.025, 0.17]) + round,
    ]),
    Tail: at([0, -0.07, -0.29], [s.cone(0.05, 0.17, skin, [0, 0.01, -0.07]) { turn: [-75, 0, 0], sides: 5 }]),
    Fore: at([0, -0.1, 0.15], stumps),
    Hind: at([0, -0.1, -0.15], stumps),
  };

local sparrow =
  local green = '#6CD468', teal = '#22BDB6', gold = '#FFC83A';
  local feather = [[0, 0], [0.06, 0.22], [0, 0.42], [-0.07, 0.24]];
  {
    body: [
      s.sphere([0.18, 0.18, 0.22], green) + round,
      s.sphere([0.15, 0.15, 0.16], cream, [0, -0.04, 0.08]) + round,
      s.tube([[0.06, -0.15, 0], [0.06, -0.23, -0.04], [0.06, -0.27, 0.02]], [0.018], gold) { mirror: true, sides: 4 },
    ],
    Head: at([0, 0.11, 0.1], eyes(0.112, 0.11, 0.147, '#1C5A66', 46) + [
      s.sphere(0.16, green, [0, 0.08, 0.04]) + round,
      s.cone(0.055, 0.14, gold, [0, 0.06, 0.25]) { turn: [90, 0, 0], sides: 4 },
      s.group([s.extrude(feather, 0.05, gold) { scale: [1, 0.55, 0.7], top: cream, repeat: { count: 3, turn: [-28, 0, 0] } }], [0, 0.2, 0.05]),
    ]),
    Tail: at([0, 0, -0.16], [s.extrude(feather, 0.05, teal) { top: '#C8FFF0', turn: [-58, 0, 0], repeat: { count: 3, turn: [-24, 0, 0] } }]),
    Fin: at([0.14, 0.07, 0], [s.extrude(feather, 0.035, teal) { top: '#C8FFF0', scale: [1, 1.15, 1.2], repeat: { count: 4, turn: [-19, 0, 0] } }]),
    flap: 42,
    seconds: 0.45,
  };

local marten =
  local fur = '#9A62F0', spark = '#FFE84A';
  local bolt = [[0.03, 0], [-0.06, 0.24], [-0.12, 0.17], [-0.2, 0.42], [-0.27, 0.35], [-0.42, 0.66], [-0.33, 0.16], [-0.26, 0.23], [-0.17, -0.02], [-0.11, 0.05], [-0.03, -0.05]];
  {
    body: [
      s.tube([[0, -0.02, -0.32], [0, 0.03, -0.2], [0, 0.03, -0.02], [0, 0, 0.14], [0, 0.12, 0.26]], [0.05, 0.13, 0.11, 0.11, 0.09], fur) + round,
      s.sphere([0.09, 0.1, 0.12], cream, [0, -0.01, 0.19]) + round,
    ],
    Head: at([0, 0.13, 0.26], eyes(0.105, 0.11, 0.172, '#5A3AB0', 40) + [
      s.sphere([0.17, 0.14, 0.17], fur, [0, 0.07, 0.05]) + round,
      s.sphere([0.135, 0.08, 0.15], cream, [0, 0.01, 0.11]) + round,
      s.sphere(0.026, ink, [0, 0.045, 0.255]),
      s.sphere([0.065, 0.07, 0.04], fur, [0.135, 0.2, 0]) { mirror: true, sides: 12, smooth: true },
      s.sphere([0.04, 0.045, 0.03], '#FFC8E4', [0.14, 0.2, 0.02]) { mirror: true, sides: 10, smooth: true },
      s.cone(0.035, 0.13, spark, [0, 0.24, 0.12]) { turn: [25, 0, 0], sides: 4, glow: 1 },
    ]),
    Tail: at([0, 0, -0.3], [s.extrude(bolt, 0.07, spark) { top: '#FFFFFF', glow: 0.9, bevel: 0.02 }]),
    Fore: at([0, -0.04, 0.13], paws(fur, cream, 0.07)),
    Hind: at([0, -0.03, -0.21], paws(fur, cream, 0.08)),
  };

local carp =
  local blue = '#2E8CEB', fin = '#35D8D0', foam = '#DFFFFA', gold = '#FFD25A';
  {
    body: eyes(0.103, 0.05, 0.23, '#1C4A96', 68) + [
      s.sphere([0.15, 0.2, 0.35], '#8AD8FF') + round { top: blue },
      s.sphere([0.125, 0.13, 0.28], cream, [0, -0.08, 0.04]) + round,
      s.sphere([0.03, 0.045, 0.04], gold, [0.125, 0.06, 0.06]) { sides: 4, mirror: true, repeat: { count: 3, step: [-0.006, -0.008, -0.09] } },
      s.extrude([[0.16, 0.14], [0.02, 0.33], [-0.2, 0.4], [-0.15, 0.26], [-0.28, 0.2], [-0.2, 0.1]], 0.035, fin) { top: foam, glow: 0.4 },
      s.tube([[0.04, -0.03, 0.32], [0.1, -0.03, 0.35], [0.15, -0.06, 0.34], [0.18, -0.12, 0.3], [0.19, -0.17, 0.23], [0.21, -0.18, 0.14]], [0.016, 0.005], gold) { mirror: true, sides: 4 },
    ],
    Tail: at([0, 0, -0.26], [
      s.cone(0.11, 0.24, blue, [0, 0, -0.08]) { turn: [-90, 0, 0], smooth: true },
      s.extrude([[0, -0.02], [0.2, 0.12], [0.3, 0.42], [0.12, 0.3], [0, 0.2], [-0.12, 0.3], [-0.3, 0.42], [-0.2, 0.12]], 0.035, fin, [0, 0, -0.1]) { turn: [-90, 0, 0], top: foam, glow: 0.4 },
    ]),
    Fin: at([0.12, -0.08, 0.1], [s.extrude([[0.04, 0], [0, 0.16], [-0.16, 0.26], [-0.12, 0.08], [-0.04, 0]], 0.025, fin) { top: foam, turn: [0, 0, -75], glow: 0.4 }]),
    flap: 18,
  };

local finAngle = 50;

local body(pet, layer) =
  local part(name, shapes, position) = s.part(name, shapes, position) { layer: layer };
  local fin(side, outward) = part('Fin' + side, [s.group(pet.Fin.shapes) { scale: [outward, 1, 1] }], [outward * pet.Fin.position[0]] + pet.Fin.position[1:])
                             { rotation: [0, 0, -outward * finAngle] };
  part('Body', pet.body, [0, 0, 0]) {
    children: [part(name, pet[name].shapes, pet[name].position) for name in ['Head', 'Tail', 'Fore', 'Hind'] if name in pet]
              + if 'Fin' in pet then [fin('R', 1), fin('L', -1)] else [],
  };

// `stretch` goes from -1, gathered, to 1, legs and wings flung out; `wag` swings the tail.
local pose(pet, height, pitch, stretch, wag, size=1) = {
  Body: { position: [0, height, 0], rotation: [pitch, 0, 0], scale: size },
  Tail: [-10 * stretch, 24 * wag, 0],
  [if 'Head' in pet then 'Head']: [-0.7 * pitch, 0, 4 * wag],
  [if 'Fore' in pet then 'Fore']: [-10 - 48 * stretch, 0, 0],
  [if 'Hind' in pet then 'Hind']: [18 + 48 * stretch, 0, 0],
  [if 'Fin' in pet then 'FinR']: [0, 0, pet.flap * stretch],
  [if 'Fin' in pet then 'FinL']: [0, 0, -pet.flap * stretch],
};

local animator(pet) =
  local seconds = std.get(pet, 'seconds', 1.3);
  local bound(effort) = [
    pose(pet, 0, -10 * effort, 0, 1),
    pose(pet, 0.04, 0, if 'Fin' in pet then 1 else effort, 0),
    pose(pet, 0, 10 * effort, 0, -1),
    pose(pet, -0.04, 0, if 'Fin' in pet then -1 else -effort, 0),
  ];
  {
    class: 'Animator',
    states: [
      { name: 'Idle', seconds: seconds, loop: true, poses: bound(0.35) },
      { name: 'Move', when: { Forward: 1 }, seconds: 0.25 + 0.15 * seconds, loop: true, poses: bound(1) },
      // Curls up, turns a back flip and bursts out, in the time that the close-up lasts.
      { name: 'Skill', when: { Skill: true }, seconds: 1.5, next: 'Idle', poses: [
        pose(pet, 0, 0, 0, 0) { at: 0 },
        pose(pet, -0.1, 22, -1, 1, 0.88) { at: 0.2 },
        pose(pet, 0.2, -20, -1, -1) { at: 0.42, Body+: { rotation: [-200, 0, 0] } },
        pose(pet, 0.04, -25, 1, 1, 1.2) { at: 0.62, Body+: { rotation: [-385, 0, 0] } },
        pose(pet, 0.06, -20, 0.7, -1, 1.15) { at: 0.85, Body+: { rotation: [-380, 0, 0] } },
        pose(pet, 0, 0, 0, 0) { at: 1, Body+: { rotation: [-360, 0, 0] } },
      ] },
    ],
  };

[
  {
    // The battle figure, to be a child of the pet. "Forward" 1 makes it bound along; the trigger "Skill" shows off.
    model: { name: 'Model', components: [animator(pet)], children: [body(pet, 'Pet')] },
    displayAnimator: animator(pet) { isUnscaled: true },
    displayBody: body(pet, 'UI'),
  }
  for pet in [fox, tortoise, sparrow, marten, carp]
]
