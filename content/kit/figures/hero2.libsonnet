// 玄霆: tall and still, in black and violet, under a wide hat and in a long coat. A glaive.
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';

local black = '#2E2848';
local slate = '#4A4270';
local violet = '#8A4CEB';
local silver = '#CFC8EC';
local light = '#EBC4FF';
local spark = '#FFF08A';

local bolt = [[0.02, 0], [0.1, 0.17], [0.03, 0.15], [0.07, 0.36], [-0.08, 0.09], [-0.01, 0.11], [-0.05, 0]];
local tilt = { turn: [-7, 0, 0] };

local armour = {
  head: [
    s.box([0.33, 0.36, 0.36], black, [0, 0.21, 0]) { bevel: 0.08 },
    s.box([0.2, 0.14, 0.2], silver, [0, 0.1, 0.09]) { taper: [1.7, 1.2], bevel: 0.025 },
    s.box([0.145, 0.05, 0.19], light, [0.102, 0.22, 0.1]) { turn: [6, 0, 12], glow: 1, mirror: true },
    s.lathe([[0, 0.02], [0.5, -0.02], [0.5, 0.005], [0.2, 0.11], [0.04, 0.25], [0, 0.25]], slate, [0, 0.33, 0]) + tilt { sides: 10 },
    s.lathe([[0.49, -0.03], [0.54, -0.025], [0.53, 0.005], [0.44, 0.04]], violet, [0, 0.33, 0]) + tilt { sides: 10, glow: 0.5 },
    s.extrude(bolt, 0.05, spark, [0, 0.5, 0.03]) { glow: 1, turn: [-10, 35, 0] },
  ],
  plume: [s.tube([[0, 0.04, 0.04], [0, -0.08, -0.08], [0, -0.34, -0.15], [0, -0.66, -0.18]], [0.1, 0.12, 0.08, 0], silver) { top: '#FFFFFF' }],
  chest: [
    s.box([0.32, 0.43, 0.26], black, [0, 0.2, 0]) { bevel: 0.06, taper: [1.55, 1.3] },
    s.box([0.07, 0.46, 0.33], violet, [0.08, 0.21, 0]) { turn: [0, 0, -22], mirror: true },
    s.extrude(bolt, 0.03, light, [0, 0.17, 0.17]) { glow: 1, turn: [0, 90, 0], scale: [1, 0.6, 0.7] },
    s.box([0.05, 0.17, 0.3], violet, [0.18, 0.48, -0.03]) { turn: [0, 0, -22], mirror: true },
    s.box([0.3, 0.055, 0.3], violet, [0.34, 0.42, 0]) { turn: [0, 0, -6], bevel: 0.02, mirror: true },
    s.box([0.24, 0.055, 0.28], slate, [0.37, 0.34, 0]) { turn: [0, 0, -26], bevel: 0.02, mirror: true },
    s.box([0.03, 0.065, 0.31], silver, [0.49, 0.405, 0]) { turn: [0, 0, -6], mirror: true },
  ],
  cape: [s.box([0.26, 0.42, 0.04], black, [0.12, -0.2, 0.03]) { turn: [0, -35, 6], taper: [0.7, 1], mirror: true }],
  capeTip: [s.extrude([[-0.13, 0.02], [0.13, 0.02], [0.17, -0.26], [-0.08, -0.44]], 0.04, violet, [0.15, 0, 0.03]) { top: black, turn: [0, 55, 6], mirror: true }],
  waist: [s.cylinder(0.145, 0.24, black, [0, 0.09, 0])],
  hips: [
    s.box([0.33, 0.18, 0.25], black, [0, -0.02, 0]) { bevel: 0.05 },
    s.box([0.36, 0.12, 0.31], violet, [0, 0.07, 0]) { bevel: 0.035 },
    s.cylinder(0.06, 0.04, spark, [0, 0.07, 0.16]) { turn: [90, 0, 0], sides: 6, glow: 0.6 },
  ],
  arm: [s.cylinder(0.1, 0.32, slate, [0, -0.16, 0]) { taper: [0.75, 0.75] }],
  forearm: [
    s.sphere(0.07, black),
    s.box([0.115, 0.28, 0.12], violet, [0, -0.17, 0]) { bevel: 0.03, taper: [1.3, 1.3] },
    s.box([0.14, 0.03, 0.145], light, [0, -0.23, 0]) { glow: 1 },
  ],
  hand: [s.box([0.115, 0.12, 0.13], silver) { bevel: 0.03 }],
  // The skirts of the coat go with the legs.
  thigh: [
    s.box([0.26, 0.44, 0.33], slate, [0, -0.19, 0]) { bevel: 0.05, taper: [0.68, 0.7], top: black },
    s.box([0.275, 0.05, 0.345], violet, [0, -0.38, 0]) { bevel: 0.015 },
  ],
  shin: [
    s.box([0.12, 0.46, 0.13], black, [0, -0.22, 0]) { bevel: 0.035, taper: [1.35, 1.45] },
    s.extrude([[0.03, -0.4], [0.085, -0.38], [0.13, -0.04], [0.04, -0.08]], 0.11, silver) { bevel: 0.025 },
  ],
  foot: [
    s.extrude([[-0.09, -0.07], [0.2, -0.07], [0.27, 0.03], [0.15, -0.01], [0.05, 0.06], [-0.07, 0.06]], 0.14, slate) { bevel: 0.02 },
    s.box([0.15, 0.04, 0.3], violet, [0, -0.08, 0.055]),
  ],
};

local legs = m.legs;
local guard = rig.stand + legs.coiled { lean: 6, twist: 38, armR: [-28, 62, 108, 10], armL: [48, 30, 108, -24], wind: 18 };
local carry(swing) = rig.stand { lean: 26, twist: 14 + 10 * swing, armR: [-42 - 8 * swing, 18, -96, 18], armL: [50 * swing, 85, 175 + 50 * swing] };
local attack(seconds, strike, plane, windUp, hit) = m.attack(guard, seconds, strike, plane, guard + windUp, guard + hit);

local drawnBack = { shift: -0.14, lean: -4, twist: 65, armR: [-75, 85, 92], armL: [75, 10, 95, -15] };
local thrust = legs.lungeR { shift: 0.34, lean: 30, twist: -55, armR: [86, 2, 90, 0], armL: [-75, 10, 20] };
local overhead = { lean: -12, twist: 25, armR: [168, 35, 262], armL: [130, 50, 250, -20] };
local chopped = legs.lungeR { rise: -0.34, lean: 34, twist: -30, armR: [52, 8, 76], armL: [-60, 20, 40] };
local low = { rise: -0.28, lean: 24, twist: 55, armR: [-45, 15, -60] };
local swept = legs.lungeL { rise: -0.14, lean: -8, twist: -25, armR: [118, 14, 152], armL: [-50, 25, 60] };
local outstretched = { rise: -0.3, lean: 10, twist: 0, armR: [84, 4, 92, 0, 20], armL: [70, 10, 160, 0, 100], wind: 85 };
local aloft = legs.tall { lean: -8, twist: -10, nod: -16, armR: [168, 6, 180, 34], armL: [30, 110, 220, -10] };
// Held level above the head and turned by the wrist.
local twirling(angle) = legs.coiled { lean: -4, twist: 0, armR: [176, 2, 268, 10], armL: [70, 20, 180], wind: 65, extra: { GripR: [0, 0, angle] } };
local gathered = legs.tuck { lean: 22, twist: 0, nod: 25, armR: [50, 60, 180, -10], armL: [40, 90, 210, -25] };
local unleashed = legs.dangle { lean: -16, twist: 0, nod: -18, armR: [110, 10, 180, 55], armL: [110, 10, 200, 60], wind: 80 };

local pierce = attack(0.42, 0.42, 'Thrust', drawnBack, thrust);
local sweep = attack(0.44, 0.42, 'Up', low, swept);
local circle = attack(0.54, 0.52, 'Spin', outstretched { spin: 70 }, outstretched { spin: -390 });
local chop = attack(0.68, 0.5, 'Down', overhead + legs.leap { rise: 0.5 }, chopped);

{
  build: rig.build { thigh: 0.44, shin: 0.44, upperArm: 0.31, forearm: 0.31, cape: [0, -0.1, -0.17], capeLength: 0.4, plume: [0, 0.26, -0.16] },
  armour: armour,
  grips: ['GripR'],
  moves: {
    guard: guard,
    carry: carry,
    strideSeconds: 0.46,
    atEase: rig.stand + legs.tall { twist: 10, armR: [16, 62, 175, 0, 58], armL: [-18, 30, 100, 18] },
    triumph: guard + aloft,
    challenge: guard { rise: -0.26, lean: 10, twist: 10, armR: [-30, 20, -110, 50], armL: [70, 60, 210, 5] },
    attacks: [pierce, sweep, circle, chop],
    runAttacks: [m.onTheRun(carry, cut) for cut in [chop { seconds: 0.42 }, sweep, pierce]],
    skills: {
      // A thrust that looses a bolt.
      Skill0: { strike:: 0.4, plane:: 'Thrust', seconds: 0.9, poses: [
        guard + drawnBack { at: 0.08 },
        guard + drawnBack { at: 0.32, rise: -0.3, shift: -0.3, twist: 80 },
        guard + thrust { at: 0.4, rise: -0.36, shift: 0.5, wind: 100, ease: 'InSine' },
        guard + thrust { at: 0.8, rise: -0.36, shift: 0.55, wind: 70, flutter: -15 },
        guard { at: 1 },
      ] },
      // The glaive whirls overhead and draws a vortex.
      Skill1: { strike:: 0.3, plane:: 'Flat', seconds: 1.3, poses: [
        guard + low { at: 0 },
        guard + twirling(0) { at: 0.16 },
        guard + twirling(1440) { at: 0.76, flutter: 25, ease: 'Linear' },
        guard + chopped { at: 0.86, extra: twirling(1440).extra },
        guard { at: 1, extra: twirling(1440).extra },
      ] },
      // Calls the lightning and brings it down.
      Skill2: { strike:: 0.55, plane:: 'Down', seconds: 1.2, poses: [
        guard + legs.squat { at: 0.05 },
        guard + aloft { at: 0.2, wind: 55, flutter: 20, ease: 'OutBack' },
        guard + overhead + legs.leap { at: 0.46, rise: 0.6 },
        guard + chopped { at: 0.55, wind: 110, ease: 'InQuad' },
        guard + chopped { at: 0.84, wind: 45, flutter: -15 },
        guard { at: 1 },
      ] },
      // Floats up into the eye of a storm.
      Skill5: { strike:: 0.48, plane:: 'Spin', seconds: 1.6, poses: [
        guard + legs.squat { at: 0.08, lean: 22 },
        guard + gathered { at: 0.4, rise: 0.9, spin: 30 },
        guard + unleashed { at: 0.48, rise: 1, spin: 50, flutter: 25, ease: 'OutBack' },
        guard + unleashed { at: 0.8, rise: 1.1, spin: 50, flutter: -15 },
        guard + legs.squat { at: 0.91, wind: 100, ease: 'InQuad' },
        guard { at: 1 },
      ] },
    },
  },
}
