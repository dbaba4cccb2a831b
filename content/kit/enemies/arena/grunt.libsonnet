// A foot soldier under a broad hat. It chops, stabs, and now and then rushes in.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').grunt;

local armour = soldier.armour('#4A3F58', f.iron) {
  head+: [s.cone(0.44, 0.24, '#5E5148', [0, 0.41, 0]) { top: '#85735E' }, s.cone(0.05, 0.2, f.ember, [0, 0.58, 0]) { sides: 4, glow: 0.5 }],
  chest+: [soldier.pauldrons(f.iron)],
};
local sabre = [
  s.box([0.05, 0.26, 0.05], f.soot),
  s.box([0.09, 0.04, 0.2], f.brass, [0, 0.14, 0]),
  s.extrude([[-0.04, 0.15], [0.06, 0.15], [0.14, 0.8], [-0.08, 1.08], [-0.05, 0.75]], 0.04, f.steel) { top: '#FFB070' },
];

local guard = rig.stand + m.legs.coiled { lean: 16, twist: 14, armR: [10, 60, 140], armL: [-10, 70, 100] };
local raised = guard { lean: -12, twist: 30, armR: [165, 45, 280] };
local chopped = guard + m.legs.lungeR { lean: 36, twist: -20, armR: [55, 5, 70] };
local drawn = guard { lean: 0, twist: 50, armR: [-50, 110, 92] };
local stabbed = guard + m.legs.lungeR { lean: 28, twist: -35, armR: [85, 0, 90] };
local clips = soldier.clips(guard) {
  attacks: [f.blow(guard, raised, chopped, 0.55, 1), f.blow(guard, drawn, stabbed, 0.5, 0.9)],
  skills: [f.timed([[0, guard], [0.3, drawn + m.legs.squat], [0.6, drawn + m.legs.squat], [0.7, stabbed], [1.1, stabbed], [1.4, guard]])],
};

{
  grunt: bodies.arena(
    kind,
    f.humanoid(clips, rig.build, armour, { GripR: [f.joint('Sabre', sabre)] }, 0.92, 2.3),
    [0.45, 1.8],
    { moveSpeed: 2.2, attackDistance: 1.5, attackCD: 2, skillCD: 8 },
    attacks=[
      bodies.attack([fx.slash(f.ember, 1.5) { position: [0, 1.1, 0.2] }], weight=2),
      bodies.attack([fx.thrust(f.ember, 1.8) { position: [0, 1.1, 0.4] }], share=0.8),
    ],
    skills=[bodies.skill([
      cues.sound(0.62, 'enemy/swing'),
      cues.move(0.65, 0.35, [0, 0, 9], [cues.zone(kind.power(0.8), [1, 0.8, 1.2], [0, 0.9, 0.8]), fx.dust(), fx.trail(f.ember) { position: [0, 1, 1.2] }]),
    ])]
  ),
}
