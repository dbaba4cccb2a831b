// The jointed humanoid that heroes and enemies share: its proportions, its tree of joints, and the words that its poses
// are written in. docs/figures.md shows how to make a figure of it.
local s = import 'kit/shapes.libsonnet';

local degrees = 57.29578;
// Poses measure steps and crouches for legs of this length, and are scaled to fit others.
local standardLeg = 0.84;
// Legs stand a little apart, so that a figure has a stance from the front too.
local legSpread = 7;

// Bends a leg so that its ankle comes to `foot`.
local leg(build, pose, foot, side, outward) =
  local scale = (build.thigh + build.shin) / standardLeg;
  local ahead = foot[0] * scale;
  local below = (standardLeg - foot[1] + (if pose.airborne then 0 else pose.rise)) * scale;
  local reach = std.min(std.sqrt(ahead * ahead + below * below), 0.995 * (build.thigh + build.shin));
  local corner(near, far) = degrees * std.acos((near * near + reach * reach - far * far) / (2 * near * reach));
  local aim = degrees * std.atan(ahead / below);
  local thigh = std.floor(aim + corner(build.thigh, build.shin));
  local shin = std.floor(aim - corner(build.shin, build.thigh));
  {
    ['Thigh' + side]: [-thigh, 0, outward * legSpread],
    ['Shin' + side]: [thigh - shin, 0, 0],
    ['Foot' + side]: [shin + (if std.length(foot) > 2 then foot[2] else 0), 0, 0],
  };

// Takes the lean and the twist of the trunk out again, so that an arm's angles are those seen from the side.
local arm(pose, angles, side, outward) =
  local swing = angles[0], elbow = angles[1], blade = angles[2];
  local out = if std.length(angles) > 3 then angles[3] else 12;
  local sweep = if std.length(angles) > 4 then angles[4] else 0;
  local roll = if std.length(angles) > 5 then angles[5] else 0;
  {
    ['Arm' + side]: [-swing - pose.lean, outward * sweep - pose.twist, outward * out],
    ['Forearm' + side]: [-elbow, 0, 0],
    ['Hand' + side]: [swing + elbow + 90 - blade, outward * roll, 0],
  };

local joints(build, pose) =
  local scale = (build.thigh + build.shin) / standardLeg;
  {
    [if 'at' in pose then 'at']: pose.at,
    [if 'ease' in pose then 'ease']: pose.ease,
    Hips: { position: [0, pose.rise * scale, pose.shift * scale], rotation: [pose.flip, pose.spin, 0] },
    Waist: [pose.lean, 0, 0],
    Chest: [0, pose.twist, 0],
    Head: [pose.nod - 0.7 * pose.lean, pose.look - 0.7 * pose.twist, 0],
    [if build.cape != null then 'Cape']: [std.max(pose.wind - pose.lean, 4), -0.5 * pose.twist, 0],
    [if build.cape != null then 'CapeTip']: [pose.flutter, 0, 0],
    [if build.plume != null then 'Plume']: [0.6 * pose.wind - 0.7 * pose.flutter - pose.nod, 0, 0],
  }
  + arm(pose, pose.armR, 'R', 1) + arm(pose, pose.armL, 'L', -1)
  + leg(build, pose, pose.footR, 'R', 1) + leg(build, pose, pose.footL, 'L', -1)
  + pose.extra;

{
  // Proportions of a figure 2 units tall. Override any: `rig.build { shoulderWidth: 0.45 }`.
  build:: {
    ankle: 0.1,
    shin: 0.42,
    thigh: 0.42,
    hipWidth: 0.13,  // from the middle, as is the shoulder's
    waist: 0.2,
    chest: 0.42,
    shoulderWidth: 0.29,
    upperArm: 0.3,
    forearm: 0.3,
    cape: null,  // where a cape or scarf hangs from the chest
    capeLength: 0.5,  // down to its second joint
    plume: null,  // where a plume or tail of hair hangs from the head
  },

  // The pose that all others are changes of. Angles are degrees.
  stand:: {
    rise: 0,  // of the hips: below 0 is a crouch
    shift: 0,  // of the whole figure, forward
    airborne: self.rise > 0,  // the feet go with the hips instead of keeping to the ground
    flip: 0,  // of the whole figure, head over heels
    spin: 0,  // of the whole figure, to its right
    lean: 0,
    twist: 0,  // draws the right shoulder back
    nod: 0,
    look: 0,
    // [swing, elbow, blade, out, sweep, roll]. The upper arm's swing and the blade point 0 down, 90 ahead and 180 up, and
    // the elbow adds to the swing. The last three are optional: `out` lifts the arm from the flank, `sweep` carries it
    // round to its own side, and `roll` turns the blade about its length, so that a raised one can show its flat.
    armR: [0, 10, 100],
    armL: [0, 10, 100],
    // [ahead of the hips, off the ground, toes down (optional)]
    footR: [0, 0],
    footL: [0, 0],
    wind: 12,  // how far cape and plume stream back
    flutter: 0,  // the bend of their tips
    extra: {},  // a figure's own joints, as the animator takes them
  },

  // The tree of joints. `armour` gives shapes for head, chest, waist, hips, arm, forearm, hand, thigh, shin and foot (and
  // cape, capeTip and plume if the build has them), each about its own joint; limbs hang down from theirs. `carried`
  // gives children for GripR, GripL (weapons stand along +y, edge to +z) and Back.
  skeleton(build, armour, layer, carried={})::
    local joint(name, shapes, position, children=[]) = s.part(name, shapes, position, children) { layer: layer };
    local anchor(name, position) = { name: name, position: position, children: std.get(carried, name, []) };
    local armTree(side, outward) =
      joint('Arm' + side, armour.arm, [outward * build.shoulderWidth, build.chest - 0.1, 0], [
        joint('Forearm' + side, armour.forearm, [0, -build.upperArm, 0], [
          joint('Hand' + side, armour.hand, [0, -build.forearm - 0.04, 0], [
            anchor('Grip' + side, [0, 0, 0]) { rotation: [90, 0, 0] },
          ]),
        ]),
      ]);
    local legTree(side, outward) =
      joint('Thigh' + side, armour.thigh, [outward * build.hipWidth, 0, 0], [
        joint('Shin' + side, armour.shin, [0, -build.thigh, 0], [
          joint('Foot' + side, armour.foot, [0, -build.shin, 0]),
        ]),
      ]);
    joint('Hips', armour.hips, [0, build.ankle + build.shin + build.thigh, 0], [
      joint('Waist', armour.waist, [0, 0.06, 0], [
        joint('Chest', armour.chest, [0, build.waist - 0.06, 0], [
          joint('Head', armour.head, [0, build.chest, 0], [
            if build.plume != null then joint('Plume', armour.plume, build.plume),
          ]),
          armTree('R', 1),
          armTree('L', -1),
          anchor('Back', [0, build.chest - 0.14, -0.2]),
          if build.cape != null then
            joint('Cape', armour.cape, build.cape, [joint('CapeTip', armour.capeTip, [0, -build.capeLength, 0])]),
        ]),
      ]),
      legTree('R', 1),
      legTree('L', -1),
    ]),

  // A state plays a clip, `{ seconds, poses, loop, fade, next }`, while its parameters have the values in `when`.
  state(name, when, clip):: clip { name: name, when: when },

  animator(build, states):: {
    class: 'Animator',
    states: [state { poses: [joints(build, pose) for pose in state.poses] } for state in states],
  },
}
