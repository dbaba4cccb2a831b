// 赤霄: broad and heavy, in crimson and gold, with horns, a crest of flame and a cape. A greatsword.
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';

local crimson = '#D42A38';
local wine = '#84162E';
local gold = '#F4BE42';
local paleGold = '#FFE9A0';
local suit = '#38222E';
local flame = '#FF7A2F';
local light = '#FFE27A';

local armour = {
  head: [
    s.box([0.39, 0.4, 0.42], crimson, [0, 0.22, 0.01]) { bevel: 0.09, taper: [0.9, 0.88] },
    s.box([0.385, 0.12, 0.25], suit, [0, 0.22, 0.1]) { bevel: 0.03 },
    s.box([0.2, 0.05, 0.21], light, [0.1, 0.225, 0.13]) { turn: [5, 0, 8], glow: 1, mirror: true },
    s.box([0.05, 0.17, 0.05], light, [0, 0.13, 0.21]) { glow: 1 },
    s.extrude([[0.25, -0.01], [0.23, 0.15], [-0.02, 0.17], [0.02, 0.03]], 0.06, gold, [0.165, 0, 0]) { turn: [0, -10, 0], bevel: 0.015, mirror: true },
    s.box([0.21, 0.06, 0.28], gold, [0.1, 0.305, 0.1]) { turn: [5, 0, 10], bevel: 0.015, mirror: true },
    s.sphere([0.06, 0.12, 0.05], gold, [0, 0.37, 0.22]) { sides: 4 },
    s.tube([[0.15, 0.33, 0.05], [0.31, 0.38, 0.06], [0.38, 0.53, 0.14], [0.32, 0.72, 0.26]], [0.07, 0.055, 0], gold) { top: paleGold, mirror: true },
    s.box([0.46, 0.14, 0.24], wine, [0, 0.1, -0.13]) { taper: [0.82, 0.8], bevel: 0.02 },
  ],
  plume: [
    s.extrude([[0.14, -0.02], [0.08, 0.16], [-0.12, 0.3], [-0.08, 0.18], [-0.38, 0.2], [-0.25, 0.1], [-0.48, -0.04], [-0.28, -0.04], [-0.36, -0.2], [-0.1, -0.08]], 0.11, '#F0441E')
    { top: light, glow: 0.8, bevel: 0.04, turn: [-14, 0, 0] },
  ],
  chest: [
    s.box([0.42, 0.46, 0.33], crimson, [0, 0.21, 0.01]) { bevel: 0.08, taper: [1.5, 1.35] },
    s.box([0.3, 0.08, 0.16], gold, [0.14, 0.29, 0.15]) { turn: [6, 0, 26], bevel: 0.02, mirror: true },
    s.cylinder(0.105, 0.07, gold, [0, 0.2, 0.21]) { turn: [96, 0, 0] },
    s.sphere(0.066, flame, [0, 0.2, 0.235]) { glow: 1, top: light },
    s.cylinder(0.22, 0.08, suit, [0, 0.45, -0.01]),
    s.lathe([[0.21, -0.06], [0.21, 0.04], [0.15, 0.14], [0, 0.18]], crimson, [0.43, 0.38, 0]) { turn: [0, 0, -28], mirror: true },
    s.cylinder(0.23, 0.06, gold, [0.4, 0.325, 0]) { turn: [0, 0, -28], mirror: true },
    s.cone(0.065, 0.24, gold, [0.56, 0.6, 0]) { turn: [0, 0, -32], sides: 5, top: paleGold, mirror: true },
  ],
  cape: [s.box([0.4, 0.58, 0.04], wine, [0.15, -0.27, 0.03]) { top: '#B01E34', turn: [0, -30, 0], taper: [0.7, 1], mirror: true }],
  capeTip: [
    s.box([0.5, 0.46, 0.04], '#C82A30', [0.17, -0.21, 0.03]) { top: wine, turn: [0, -30, 0], taper: [0.8, 1], mirror: true },
    s.box([0.51, 0.06, 0.055], gold, [0.17, -0.44, 0.03]) { turn: [0, -30, 0], mirror: true },
  ],
  waist: [s.cylinder(0.19, 0.22, suit, [0, 0.08, 0])],
  hips: [
    s.box([0.42, 0.2, 0.3], suit, [0, -0.02, 0]) { bevel: 0.05 },
    s.box([0.46, 0.1, 0.38], gold, [0, 0.06, 0]) { bevel: 0.035 },
    s.box([0.12, 0.36, 0.04], wine, [0, -0.16, 0.19]) { taper: [1.7, 1], turn: [-8, 0, 0] },
    s.box([0.06, 0.28, 0.34], crimson, [0.29, -0.1, 0]) { turn: [0, 0, 22], taper: [1, 0.8], bevel: 0.02, mirror: true },
    s.box([0.075, 0.05, 0.36], gold, [0.34, -0.225, 0]) { turn: [0, 0, 22], mirror: true },
  ],
  arm: [s.cylinder(0.09, 0.32, suit, [0, -0.15, 0]) { taper: [1.2, 1.2] }],
  forearm: [
    s.sphere(0.095, gold),
    s.box([0.17, 0.27, 0.17], crimson, [0, -0.16, 0]) { bevel: 0.04, taper: [1.3, 1.3] },
    s.box([0.2, 0.055, 0.2], gold, [0, -0.26, 0]) { bevel: 0.015 },
  ],
  hand: [s.box([0.16, 0.15, 0.17], suit) { bevel: 0.04 }],
  thigh: [s.box([0.18, 0.44, 0.2], suit, [0, -0.2, 0]) { bevel: 0.05, taper: [1.25, 1.3] }],
  shin: [
    s.box([0.2, 0.4, 0.21], crimson, [0, -0.22, 0]) { bevel: 0.05, taper: [1.15, 1.2] },
    s.extrude([[0.04, -0.13], [0.17, -0.05], [0.17, 0.13], [0.03, 0.07]], 0.19, gold) { bevel: 0.04 },
    s.box([0.22, 0.05, 0.235], gold, [0, -0.36, 0]) { bevel: 0.015 },
  ],
  foot: [
    s.extrude([[-0.12, -0.1], [0.2, -0.1], [0.18, 0], [0.06, 0.06], [-0.1, 0.06]], 0.22, wine) { bevel: 0.025 },
    s.box([0.225, 0.1, 0.13], gold, [0, -0.05, 0.2]) { bevel: 0.03, taper: [0.85, 0.6] },
  ],
};

local legs = m.legs;
// The left hand joins the right on the hilt.
local bothHands(swing, elbow, blade) = { armR: [swing, elbow, blade, -14], armL: [swing, elbow, blade, -30] };
local shouldered = [20, 115, 242, 24];
local guard = rig.stand + legs.coiled { lean: 8, twist: 22, armR: [8, 52, 128, 8], armL: [-22, 75, 140, 20], wind: 16 };
local carry(swing) = rig.stand { lean: 20, twist: 8 + 10 * swing, armR: [20, 110, 250 + 3 * swing, 24], armL: [-5 + 52 * swing, 80, 165 + 52 * swing] };
local attack(seconds, strike, plane, windUp, hit) = m.attack(guard, seconds, strike, plane, guard + windUp, guard + hit);

local overhead = bothHands(165, 45, 285) { lean: -14, twist: 10 };
local buried = bothHands(48, 8, 74) { lean: 38, twist: -10 };
local trailing = { rise: -0.3, lean: 26, twist: 60, armR: [-55, 10, -72], armL: [50, 60, 180] };
local lifted = legs.lungeR { rise: -0.12, lean: -12, twist: -35, armR: [135, 12, 168], armL: [-55, 30, 60] };
local outstretched = { lean: -4, twist: 0, armR: [85, 4, 92, 0, 20], armL: [70, 20, 170, 0, 90], wind: 80 };
local aloft = legs.tall { lean: -8, twist: -10, nod: -24, armR: [170, 6, 180, 14], armL: [-20, 60, 130, 30] };
local planted = bothHands(70, 25, 8) + legs.kneel { lean: 18, twist: 0, nod: 25 };

local cleave = attack(0.56, 0.46, 'Down', overhead, buried + legs.lungeR);
local heave = attack(0.56, 0.46, 'Up', trailing, lifted);
local smash = attack(0.84, 0.52, 'Down', overhead + legs.leap { rise: 0.65, lean: -22 }, buried + legs.kneel { shift: 0.3, lean: 44, wind: 115 });

{
  build: rig.build { hipWidth: 0.16, chest: 0.46, shoulderWidth: 0.38, upperArm: 0.32, cape: [0, 0.43, -0.27], capeLength: 0.55, plume: [0, 0.42, -0.02] },
  armour: armour,
  grips: ['GripR'],
  moves: {
    guard: guard,
    carry: carry,
    strideSeconds: 0.5,
    atEase: rig.stand + legs.tall { twist: 10, armR: [8, 62, 166, 2, 52], armL: [-14, 40, 116, 24] },
    triumph: guard + aloft,
    challenge: guard { rise: -0.22, lean: 6, twist: 0, armR: shouldered, armL: [60, 70, 220, 30] },
    attacks: [cleave, heave, smash],
    runAttacks: [m.onTheRun(carry, cut { seconds: 0.46 }) for cut in [cleave, heave]],
    skills: {
      // A leap and a blow that splits the ground.
      Skill0: { strike:: 0.52, plane:: 'Down', seconds: 1.15, poses: [
        guard + legs.squat { at: 0.1, lean: 28, armR: shouldered },
        guard + overhead + legs.leap { at: 0.3, rise: 1.3, ease: 'OutQuad' },
        guard + overhead + legs.tuck { at: 0.43, rise: 1.4, lean: -26, wind: 40 },
        guard + buried + legs.kneel { at: 0.52, wind: 130, ease: 'InQuad' },
        guard + buried + legs.kneel { at: 0.82, wind: 42, flutter: -20 },
        guard { at: 1 },
      ] },
      // A rising cut that sends a wave of flame.
      Skill1: { strike:: 0.42, plane:: 'Up', seconds: 0.95, poses: [
        guard + trailing { at: 0.1 },
        guard + trailing { at: 0.32, rise: -0.38, twist: 75, shift: -0.15 },
        guard + lifted { at: 0.42, shift: 0.3, ease: 'InSine' },
        guard + lifted + legs.leap { at: 0.62, rise: 0.4, armR: [170, 15, 215], ease: 'OutQuad' },
        guard + legs.squat { at: 0.84, wind: 80, armR: shouldered },
        guard { at: 1 },
      ] },
      // A flaming spin.
      Skill2: { strike:: 0.22, plane:: 'Spin', seconds: 1.4, poses: [
        guard + trailing { at: 0.12, spin: 40 },
        guard + outstretched { at: 0.22, spin: -90, ease: 'InQuad' },
        guard + outstretched { at: 0.78, spin: -1340, ease: 'Linear' },
        guard + buried + legs.lungeR { at: 0.88, spin: -1440, ease: 'OutQuad' },
        guard { at: 1, spin: -1440 },
      ] },
      // Raises the sword to the sky and plunges it into the earth.
      Skill5: { strike:: 0.52, plane:: 'Down', seconds: 1.6, poses: [
        guard + legs.squat { at: 0.06, lean: 24 },
        guard + aloft { at: 0.2, wind: 60, flutter: 20, ease: 'OutBack' },
        guard + aloft + legs.dangle { at: 0.44, rise: 0.5, wind: 75, flutter: -15 },
        guard + planted { at: 0.52, wind: 120, ease: 'InQuad' },
        guard + planted { at: 0.86, wind: 55, flutter: 20 },
        guard { at: 1 },
      ] },
    },
  },
}
