// 沧澜: slight and quick, in white and teal, with finned helmet, a tail of hair and a long scarf. Twin blades.
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';

local white = '#F2F6FA';
local silver = '#B4C6DC';
local teal = '#22BDB6';
local deep = '#14708C';
local suit = '#22304E';
local light = '#8CFFF2';

local armour = {
  head: [
    s.cylinder(0.07, 0.1, suit, [0, 0.02, 0]),
    s.box([0.37, 0.3, 0.42], white, [0, 0.29, 0]) { bevel: 0.1, taper: [0.86, 0.84] },
    s.box([0.2, 0.17, 0.26], silver, [0, 0.11, 0.05]) { bevel: 0.03, taper: [1.65, 1.4], lean: [0, -0.03] },
    s.box([0.19, 0.12, 0.26], suit, [0.095, 0.23, 0.09]) { turn: [6, 0, 12], bevel: 0.03, mirror: true },
    s.box([0.2, 0.055, 0.23], light, [0.1, 0.23, 0.118]) { turn: [6, 0, 12], glow: 1, mirror: true },
    s.extrude([[0.26, 0.27], [0.21, 0.45], [0.02, 0.54], [-0.16, 0.56], [-0.06, 0.42], [0.14, 0.36]], 0.07, teal) { bevel: 0.025 },
    s.extrude([[0.07, -0.03], [0.03, 0.08], [-0.34, 0.3], [-0.2, 0.09], [-0.3, 0.07], [-0.05, -0.08]], 0.045, teal, [0.2, 0.26, -0.03])
    { turn: [0, -20, -12], top: light, bevel: 0.015, mirror: true },
  ],
  plume: [s.tube([[0, 0, 0], [0, 0.08, -0.14], [0, -0.04, -0.29], [0, -0.3, -0.33], [0, -0.6, -0.42]], [0.04, 0.1, 0.075, 0], deep) { top: '#4FE8DC' }],
  chest: [
    s.box([0.3, 0.4, 0.25], white, [0, 0.19, 0]) { bevel: 0.06, taper: [1.55, 1.3] },
    s.box([0.21, 0.08, 0.14], teal, [0.1, 0.2, 0.1]) { turn: [8, 0, 28], bevel: 0.02, mirror: true },
    s.sphere([0.05, 0.07, 0.04], light, [0, 0.24, 0.17]) { sides: 4, glow: 1 },
    s.cylinder(0.17, 0.11, teal, [0, 0.41, 0]) { bevel: 0.035, turn: [10, 0, 0] },
    s.box([0.25, 0.13, 0.28], white, [0.32, 0.39, 0]) { bevel: 0.045, turn: [0, 0, -14], taper: [0.8, 0.8], mirror: true },
    s.box([0.25, 0.05, 0.3], teal, [0.33, 0.33, 0]) { bevel: 0.015, turn: [0, 0, -14], mirror: true },
    s.cone(0.07, 0.26, teal, [0.47, 0.46, -0.06]) { sides: 4, turn: [-25, 0, -55], top: light, mirror: true },
  ],
  cape: [s.box([0.1, 0.52, 0.13], deep, [0.08, -0.25, 0]) { top: teal, turn: [0, 25, 6], taper: [0.8, 0.6], mirror: true }],
  capeTip: [s.extrude([[-0.07, 0.02], [0.07, 0.02], [0.09, -0.4], [0, -0.32], [-0.08, -0.5]], 0.06, '#4FE8DC', [0.11, 0, 0]) { top: deep, turn: [0, 25, 6], mirror: true }],
  waist: [s.cylinder(0.135, 0.22, suit, [0, 0.08, 0])],
  hips: [
    s.box([0.32, 0.18, 0.24], suit, [0, -0.02, 0]) { bevel: 0.05 },
    s.box([0.35, 0.075, 0.29], teal, [0, 0.06, 0]) { bevel: 0.025 },
    s.sphere([0.06, 0.06, 0.04], white, [0, 0.06, 0.15]) { sides: 4 },
    s.box([0.04, 0.3, 0.1], white, [0.235, -0.09, -0.01]) { turn: [8, 0, 18], taper: [1, 2.6], mirror: true },
  ],
  arm: [s.cylinder(0.062, 0.32, suit, [0, -0.15, 0]) { taper: [1.25, 1.25] }],
  forearm: [
    s.sphere(0.066, suit),
    s.box([0.115, 0.27, 0.12], white, [0, -0.16, 0]) { bevel: 0.03, taper: [1.35, 1.35] },
    s.box([0.135, 0.04, 0.14], teal, [0, -0.26, 0]),
    s.extrude([[-0.05, -0.24], [-0.05, -0.05], [-0.17, 0.08]], 0.04, teal),
  ],
  hand: [s.box([0.115, 0.12, 0.13], suit) { bevel: 0.03 }],
  thigh: [s.box([0.135, 0.44, 0.15], suit, [0, -0.2, 0]) { bevel: 0.04, taper: [1.35, 1.4] }],
  shin: [
    s.box([0.12, 0.4, 0.13], white, [0, -0.22, 0]) { bevel: 0.035, taper: [1.45, 1.55] },
    s.extrude([[0.03, -0.12], [0.13, -0.03], [0.12, 0.14], [0.02, 0.04]], 0.13, teal) { bevel: 0.03 },
    s.box([0.17, 0.15, 0.025], light, [0, -0.19, -0.01]) { glow: 1, taper: [1.08, 1] },
  ],
  foot: [
    s.extrude([[-0.09, -0.07], [0.23, -0.07], [0.17, -0.01], [0.05, 0.06], [-0.07, 0.06]], 0.145, white) { bevel: 0.02 },
    s.box([0.15, 0.04, 0.32], deep, [0, -0.08, 0.07]),
  ],
};

local legs = m.legs;
local guard = rig.stand + legs.coiled { lean: 12, twist: 28, armR: [-42, 78, 72, 20], armL: [42, 62, 138, 14], wind: 26 };
// Runs low, with both blades trailing.
local carry(swing) = rig.stand { lean: 30, twist: 10 + 12 * swing, armR: [-58 - 14 * swing, 22, -78, 20], armL: [-48 + 26 * swing, 30, -66, 20] };
local attack(seconds, strike, plane, windUp, hit) = m.attack(guard, seconds, strike, plane, guard + windUp, guard + hit);

local raised = { lean: -8, twist: 0, armR: [170, 45, 275, 25], armL: [160, 45, 255, 25] };
local slashed = { lean: 38, twist: 0, armR: [28, 6, 48, 24], armL: [52, 6, 76, 24] };
local spread = { lean: 6, twist: 0, armR: [88, 4, 94, 0, 85], armL: [88, 4, 94, 0, 85], wind: 85 };
local crossed = { lean: 24, twist: 0, nod: 20, armR: [50, 80, 200, 0, -35], armL: [50, 80, 200, 0, -35] };
local drawnBack = { lean: 16, twist: 15, armR: [-65, 115, 88], armL: [-50, 110, 96] };

local downCut = attack(0.32,
                       0.4,
                       'Down',
                       { lean: -2, twist: 50, armR: [165, 50, 270, 22] },
                       legs.lungeR { lean: 28, twist: -40, armR: [52, 6, 58], armL: [-60, 25, -30] });
local upCut = attack(0.32,
                     0.4,
                     'Up',
                     legs.lungeR { lean: 30, twist: -40, armR: [30, 30, 60], armL: [-50, 10, -35] },
                     legs.lungeL { rise: -0.16, lean: 2, twist: 45, armL: [128, 10, 158], armR: [-62, 20, -40] });
local whirl = attack(0.42, 0.5, 'Spin', crossed { rise: -0.26, spin: 40 }, spread { rise: -0.18, spin: -400 });
local stab = attack(0.34,
                    0.42,
                    'Thrust',
                    drawnBack { shift: -0.1 },
                    legs.lungeL { shift: 0.32, lean: 34, twist: 15, armR: [80, 4, 86, 2], armL: [98, 4, 98, 2] });
local crossCut = attack(0.58, 0.48, 'Cross', raised + legs.leap { rise: 0.55 }, slashed + legs.lungeR { rise: -0.36 });

local dashing = guard + legs.lungeL { rise: -0.38, lean: 55, twist: 0, armR: [-85, 5, -92, 30], armL: [-75, 5, -82, 30], wind: 95 };
local risen = guard + legs.dangle { rise: 0.8, lean: -16, twist: 0, nod: -20, armR: [150, 5, 160, 45], armL: [150, 5, 160, 45], wind: 70 };

{
  build: rig.build { shoulderWidth: 0.27, cape: [0, 0.42, -0.16], plume: [0, 0.41, -0.17] },
  armour: armour,
  grips: ['GripR', 'GripL'],
  moves: {
    guard: guard,
    carry: carry,
    strideSeconds: 0.42,
    atEase: rig.stand + legs.tall { twist: 12, armR: [-8, 24, 48, 26], armL: [-2, 24, 48, 26], wind: 20 },
    // The blades part, one raised with its flat turned to the viewer and one held out, so that they never line up into a
    // single staff.
    triumph: guard + legs.tall { lean: -6, twist: -10, nod: -14, armR: [166, 14, 186, 26, 0, 70], armL: [45, 45, 125, 35] },
    challenge: guard { rise: -0.24, lean: 16, twist: 10, armR: [110, 60, 190, 50], armL: [20, 15, 45, 55] },
    attacks: [downCut, upCut, stab, whirl, crossCut],
    runAttacks: [m.onTheRun(carry, cut) for cut in [downCut, upCut, whirl]],
    skills: {
      // A whirl of blades.
      Skill0: { strike:: 0.18, plane:: 'Spin', seconds: 1.1, poses: [
        guard + crossed { at: 0 },
        guard + crossed + legs.squat { at: 0.14, spin: 40 },
        guard + spread + legs.dangle { at: 0.22, rise: 0.1, spin: -120, ease: 'InQuad' },
        guard + spread + legs.dangle { at: 0.78, rise: 0.3, spin: -1340, ease: 'Linear' },
        guard + spread + legs.squat { at: 0.88, spin: -1440, ease: 'OutQuad' },
        guard { at: 1, spin: -1440 },
      ] },
      // A low dash through the enemy.
      Skill1: { strike:: 0.28, plane:: 'Thrust', seconds: 0.8, poses: [
        guard + crossed { at: 0 },
        guard + crossed + legs.squat { at: 0.2, shift: -0.2, lean: 35 },
        dashing { at: 0.28, ease: 'OutCubic', flutter: 15 },
        dashing { at: 0.62, flutter: -12 },
        dashing { at: 0.82, lean: 30, nod: 25, wind: 45 },
        guard { at: 1 },
      ] },
      // A somersault into the cross cut that sends out a wave.
      Skill2: { strike:: 0.52, plane:: 'Cross', seconds: 1, poses: [
        guard + crossed + legs.squat { at: 0.08 },
        guard + crossed + legs.tuck { at: 0.24, rise: 0.9, flip: 170 },
        guard + raised + legs.leap { at: 0.42, rise: 1, flip: 345 },
        guard + slashed + legs.kneel { at: 0.52, flip: 360, wind: 120, ease: 'InQuad' },
        guard + slashed + legs.kneel { at: 0.8, flip: 360, wind: 45 },
        guard { at: 1, flip: 360 },
      ] },
      // Rises on the tide and lets it break.
      Skill5: { strike:: 0.5, plane:: 'Spin', seconds: 1.5, poses: [
        guard + crossed + legs.squat { at: 0.1 },
        guard + crossed + legs.tuck { at: 0.42, rise: 0.7, spin: 400 },
        risen { at: 0.5, spin: 410, ease: 'OutBack', flutter: 25 },
        risen { at: 0.78, spin: 410, rise: 0.9, flutter: -15 },
        guard + legs.squat { at: 0.9, spin: 360, wind: 100, ease: 'InQuad' },
        guard { at: 1, spin: 360 },
      ] },
    },
  },
}
