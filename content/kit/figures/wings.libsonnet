// Pairs of wings that beat gently, for the anchor on a hero's back. Their shapes are in models/wings.jsonnet.
local s = import 'kit/shapes.libsonnet';

local wrist = [0, 0.36, -0.42];
local beat(open, lift, curl) = {
  WingR: [lift, -open, 0],
  WingL: [lift, open, 0],
  WingTipR: [curl / 2, -curl, 0],
  WingTipL: [curl / 2, curl, 0],
};

{
  // In the order of UiMgr::GetWingPre: three that all heroes share, then two that come in each hero's colours.
  names: ['iron', 'demon', 'lotus', 'blood0', 'blood1', 'blood2', 'angel0', 'angel1', 'angel2'],
  nameFor(wingI, heroI):: self.names[if wingI < 3 then wingI else 3 * (wingI - 2) + heroI],

  // `spread` is each wing's angle from straight back: a side view needs little, a front view much.
  pair(name, spread, layer):: {
    local wing(side, outward) = s.part('Wing' + side, 'wings/' + name + 'Root', [outward * 0.07, 0, 0], [
      s.part('WingTip' + side, 'wings/' + name + 'Tip', wrist) { layer: layer },
    ]) { layer: layer, rotation: [0, -outward * spread, 0] },
    components: [{
      class: 'Animator',
      isUnscaled: layer == 'UI',
      states: [{ name: 'Beat', seconds: 1.7, loop: true, poses: [beat(-10, 7, 0), beat(0, 2, -10), beat(10, -7, 2), beat(0, -2, 10)] }],
    }],
    children: [wing('R', 1), wing('L', -1)],
  },
}
