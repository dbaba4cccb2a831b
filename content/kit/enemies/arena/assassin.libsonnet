// Cuts quickly, then vanishes, hangs over the hero for a breath and plunges.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local soldier = import 'kit/enemies/soldier.libsonnet';
local m = import 'kit/figures/motions.libsonnet';
local rig = import 'kit/figures/rig.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').assassin;

local night = '#2C3050';
local armour = soldier.armour(night, '#454B74', 0.82) {
  head+: [
    s.box([0.37, 0.15, 0.4], '#454B74', [0, 0.07, 0.02]) { taper: [1, 1.05] },
    s.extrude([[0.14, 0.3], [-0.3, 0.66], [-0.12, 0.28]], 0.05, f.steel, [0.15, 0, 0]) + f.both,
  ],
  chest+: [s.cylinder(0.21, 0.1, f.ember, [0, 0.44, 0]) { sides: 6, glow: 0.3 }],
  cape: [s.box([0.08, 0.52, 0.14], f.ember, [0, -0.25, 0]) { glow: 0.3 }],
  capeTip: [s.extrude([[0.07, 0], [0.1, -0.6], [0, -0.45], [-0.12, -0.66], [-0.07, 0]], 0.06, f.ember) { glow: 0.3 }],
};
local claw(name) = f.joint(name, [s.extrude([[-0.05, 0], [0.07, 0], [0.12, 0.4], [-0.04, 0.78], [0, 0.4]], 0.04, f.steel) { top: f.heat }]);

local guard = rig.stand + m.legs.squat { lean: 36, wind: 95, flutter: -15, armR: [-45, 40, -60, 25], armL: [40, 70, 110] };
local poised = guard + m.legs.tuck { rise: 0, lean: 10, nod: 40, wind: 150, armR: [150, 30, 20, 30], armL: [150, 30, 20, 30] };
local landed = guard + m.legs.kneel { lean: 50, armR: [50, 0, 20], armL: [50, 0, 20] };
local clips = soldier.clips(guard, 0.4, 0.3) {
  attacks: [f.blow(guard, guard { twist: 50, armR: [-90, 20, -100] }, guard + m.legs.lungeR { lean: 20, twist: -40, armR: [125, 10, 160] }, 0.36, 0.65)],
  skills: [f.timed([[0, guard], [0.35, landed], [0.45, poised], [1.15, poised { flip: 15 }], [1.22, landed], [1.8, landed], [2, guard]])],
};
local puff = fx.tuned(fx.smoke(night, 8, 1.3), { worldSpace: true });

{
  assassin: bodies.arena(
    kind,
    f.humanoid(clips, rig.build { cape: [0, 0.42, -0.18] }, armour, { GripR: [claw('ClawR')], GripL: [claw('ClawL')] }, 0.95, 1.85),
    [0.42, 1.6],
    { moveSpeed: 3.8, minMoveSelectCd: 0.4, maxMoveSelectCd: 1, attackDistance: 1.5, attackCD: 1.4, skillCD: 6.5 },
    attacks=[bodies.attack([fx.slash(f.ember, 1.4, -60, 90) { position: [0, 0.9, 0.3] }], share=0.6, force=3)],
    skills=[bodies.skill([
      cues.show(0.25, puff, [0, 0.8, 0]),
      cues.sound(0.3, 'enemy/spawn'),
      cues.hover(0.38, 0.8),
      cues.blink(0.4, [0, 2.8, 0]),
      cues.show(0.42, puff, [0, 1, 0]),
      cues.lay(0.44, '@enemies/arena/plunge', [0]),
      cues.land(1.18),
    ])]
  ),
  plunge: shots.strike([fx.shockwave(f.ember, 1.6), fx.pillar(f.ember, 0.25, 4, 0.2), fx.dust()], kind.power(), 1, 0.75, 'enemy/stomp'),
}
