// The plain harness of the Ash Legion, which each kind of soldier dresses up, and the clips that they share.
local f = import 'kit/enemies/figure.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local s = import 'kit/shapes.libsonnet';

{
  // A dark face with two burning eyes.
  face:: [
    s.box([0.34, 0.34, 0.36], f.soot, [0, 0.18, 0.01]) { bevel: 0.06 },
    s.box([0.12, 0.06, 0.16], f.ember, [0.125, 0.2, 0.125]) { turn: [12, 0, 0], top: f.heat } + f.lit + f.both,
  ],

  // `bulk` thickens the limbs.
  armour(cloth, plate, bulk=1):: {
    head: $.face,
    chest: [
      s.box([0.36 * bulk, 0.42, 0.28 * bulk], cloth, [0, 0.2, 0]) { bevel: 0.06, taper: [1.4, 1.3] },
      s.box([0.34 * bulk, 0.26, 0.12], plate, [0, 0.24, 0.15 * bulk]) { taper: [1.25, 1.3] },
    ],
    waist: [s.box([0.3 * bulk, 0.22, 0.24 * bulk], f.soot, [0, 0.07, 0])],
    hips: [
      s.box([0.5 * bulk, 0.3, 0.42 * bulk], cloth, [0, -0.09, 0]) { taper: [0.72, 0.7] },
      s.box([0.39 * bulk, 0.08, 0.32 * bulk], f.ember, [0, 0.06, 0]) { glow: 0.3 },
    ],
    arm: [s.box([0.13 * bulk, 0.32, 0.14 * bulk], cloth, [0, -0.14, 0]) { taper: [1.3, 1.3] }],
    forearm: [s.box([0.16 * bulk, 0.29, 0.17 * bulk], plate, [0, -0.14, 0]) { taper: [0.8, 0.8] }],
    hand: [s.box([0.13 * bulk, 0.13 * bulk, 0.14 * bulk], f.soot)],
    thigh: [s.box([0.16 * bulk, 0.44, 0.17 * bulk], f.soot, [0, -0.2, 0]) { taper: [1.3, 1.4] }],
    shin: [s.box([0.15 * bulk, 0.44, 0.16 * bulk], plate, [0, -0.19, 0.01]) { taper: [1.25, 1.4] }],
    foot: [s.box([0.17 * bulk, 0.14, 0.32 * bulk], f.soot, [0, -0.03, 0.06]) { taper: [0.9, 0.55], lean: [0, -0.06] }],
  },
  pauldrons(color, out=0.33, radius=0.17):: s.cone(radius * 1.2, radius * 1.3, color, [out, 0.42, 0]) { turn: [0, 0, -30], sides: 6 } + f.both,

  clips(guard, stride=0.7, reel=0.4):: {
    idle: m.idle(guard),
    walk: m.walk(guard, stride),
    hurts: [
      m.hurt(guard, reel),
      f.timed([[0, guard + m.legs.leap { rise: 0, flip: -25, lean: -20, nod: -30 }], [reel * 0.8, guard + m.legs.leap { rise: 0, flip: -35 }], [reel * 1.5, guard]]) { fade: 0.03 },
    ],
    dead: m.fall(guard, 0.8),
  },
  // A boss shrugs blows off, and is slow to fall.
  bossClips(guard, stride):: $.clips(guard, stride) {
    local jolt = f.timed([[0, guard { lean: super.lean - 7, nod: -12 }], [0.14, guard]]) { fade: 0.02 },
    hurts: [jolt, jolt],
    dead: m.fall(guard, 1.3),
  },
}
