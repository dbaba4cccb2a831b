// Clips that suit any humanoid, made from its own poses: `guard`, in which it waits, and `carry(swing)`, its trunk and
// arms at a run, where `swing` goes from -1 to 1 as the left arm comes forward.

// One foot's way through a stride, and the height of the hips through half of one.
local footfalls = [[0.44, 0.02, -12], [0.02, 0], [-0.5, 0.1, 45], [-0.58, 0.5, 105], [-0.12, 0.5, 65], [0.42, 0.32, 5]];
local bob = [-0.1, -0.16, -0.04];
local armSwing = [1, 0.3, -0.7, -1, -0.3, 0.7];
local runningLegs(step) = {
  rise: bob[step % 3],
  footR: footfalls[step % 6],
  footL: footfalls[(step + 3) % 6],
  wind: [74, 66, 82][step % 3],
  flutter: [18, -4, -14][step % 3],
};

local wholeTurns(angle) = 360 * std.floor(angle / 360 + 0.5);

{
  // Legs, to add to any pose.
  legs:: {
    coiled: { rise: -0.14, footR: [-0.3, 0], footL: [0.36, 0] },
    lungeR: { rise: -0.26, shift: 0.16, footR: [0.44, 0], footL: [-0.6, 0.05, 35], wind: 60, flutter: 20 },
    lungeL: { rise: -0.26, shift: 0.16, footL: [0.44, 0], footR: [-0.6, 0.05, 35], wind: 60, flutter: 20 },
    squat: { rise: -0.38, footR: [-0.26, 0.04, 30], footL: [0.3, 0] },
    kneel: { rise: -0.46, footR: [-0.5, 0.06, 70], footL: [0.36, 0] },
    tall: { rise: -0.03, footR: [-0.18, 0], footL: [0.18, 0] },
    leap: { airborne: true, footR: [-0.3, 0.14, 60], footL: [0.14, 0.44, 35], wind: 25, flutter: -20 },
    tuck: { airborne: true, footR: [0.06, 0.52, 40], footL: [0.14, 0.56, 40] },
    dangle: { airborne: true, footR: [-0.14, 0.04, 55], footL: [-0.04, 0.22, 55] },
  },
  local legs = self.legs,

  idle(guard, seconds=1.8):: {
    seconds: seconds,
    loop: true,
    fade: 0.14,
    poses: [
      guard,
      guard { rise: super.rise - 0.035, lean: super.lean + 3, nod: super.nod + 2, wind: super.wind + 9, flutter: 12 },
    ],
  },

  run(carry, seconds=0.46):: {
    seconds: seconds,
    loop: true,
    poses: [carry(armSwing[step]) + runningLegs(step) for step in std.range(0, 5)],
  },

  walk(guard, seconds=0.8):: {
    local steps = [[0.32, 0, -10], [0, 0], [-0.34, 0.04, 25], [0, 0.2, 20]],
    seconds: seconds,
    loop: true,
    poses: [
      guard { rise: [-0.1, -0.04][i % 2], footR: steps[i], footL: steps[(i + 2) % 4], twist: super.twist + [8, 0, -8, 0][i] }
      for i in std.range(0, 3)
    ],
  },

  // Winds up, lands `hit` at the share `strike` of its time, follows through and recovers. `plane` tells effects which
  // way the blade went: Down, Up, Cross, Flat, Spin or Thrust.
  attack(guard, seconds, strike, plane, windUp, hit):: {
    strike:: strike,
    plane:: plane,
    seconds: seconds,
    fade: 0.45 * strike * seconds,
    poses: [
      windUp { at: 0 },
      windUp { at: 0.6 * strike, lean: super.lean - 4, twist: super.twist * 1.15 },
      hit { at: strike, ease: 'InSine' },
      hit { at: 0.5 + 0.5 * strike, ease: 'OutCubic', lean: super.lean + 5, wind: 35, flutter: -15 },
      guard { at: 1, spin: wholeTurns(hit.spin), flip: wholeTurns(hit.flip) },
    ],
  },

  // The same attack without breaking stride.
  onTheRun(carry, attack):: attack {
    local last = attack.poses[4],
    local trunks = attack.poses[:4] + [carry(1) { at: 1, spin: last.spin, flip: last.flip }],
    poses: [trunks[i] + runningLegs([0, 2, 3, 5, 6][i]) for i in std.range(0, 4)],
  },

  jump(carry):: {
    seconds: 0.75,
    poses: [
      carry(-1) + legs.leap { at: 0, rise: 0, lean: 4, footR: [-0.2, 0, 70] },
      carry(-0.4) + legs.leap { at: 0.45, rise: 0, lean: 16, footR: [-0.24, 0.4, 60], wind: 60 },
      carry(0) + legs.dangle { at: 1, rise: 0, lean: 6, nod: 14, armL: [-70, 30, -60, 40], footL: [0.2, 0.16, 20], wind: 125, flutter: 20 },
    ],
  },

  somersault(carry, seconds=0.42):: {
    local ball = carry(0) + legs.tuck { rise: 0.1, lean: 48, twist: 0, nod: 50, armL: [20, 80, -40], wind: 50, flutter: -35 },
    seconds: seconds,
    fade: 0.05,
    poses: [ball { at: 0 }, ball { at: 1, flip: 360, ease: 'Linear' }],
  },

  hurt(guard, seconds=0.32):: {
    local reeling = guard { shift: -0.18, rise: -0.1, lean: -26, twist: -10, nod: -26, armL: [60, 40, 150, 35], footL: [0.42, 0.14, -20], wind: 0, flutter: -25 },
    seconds: seconds,
    fade: 0.03,
    poses: [reeling { at: 0 }, reeling { at: 0.4, lean: -16, nod: 8 }, guard { at: 1 }],
  },

  // Thrown on its back.
  fall(guard, seconds=1.1):: {
    local thrown = guard + legs.leap { lean: -20, twist: 0, nod: -30, armR: [70, 30, 130, 40], armL: [90, 30, 150, 40], wind: 0 },
    local lying = thrown {
      flip: -88,
      rise: -0.72,
      shift: -0.6,
      lean: 0,
      nod: 6,
      look: 35,
      armR: [-6, 4, -4, 40],
      armL: [-6, 8, 0, 55],
      footR: [0, 0, 30],
      footL: [-0.06, 0.2, 50],
      flutter: 0,
    },
    seconds: seconds,
    fade: 0.04,
    poses: [
      thrown { at: 0, rise: 0, flip: -10 },
      thrown { at: 0.22, rise: 0.25, shift: -0.3, flip: -50, ease: 'OutQuad' },
      lying { at: 0.48, ease: 'InQuad', footR: [0.4, 0.1], footL: [0.3, 0.3] },
      lying { at: 0.6, rise: -0.62, lean: 14, ease: 'OutQuad' },
      lying { at: 0.75, ease: 'InQuad' },
      lying { at: 1 },
    ],
  },
}
