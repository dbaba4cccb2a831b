// The desert's boss: a serpent that swims through the sand beside the running hero. After each skill it dives, and comes
// up just ahead of them, where it can be hit.
local fx = import 'kit/effects.libsonnet';
local bodies = import 'kit/enemies/bodies.libsonnet';
local cues = import 'kit/enemies/cues.libsonnet';
local f = import 'kit/enemies/figure.libsonnet';
local shots = import 'kit/enemies/shots.libsonnet';
local s = import 'kit/shapes.libsonnet';
local kind = (import 'tables/enemies.libsonnet').serpent;

local hide = '#5A4448';
local belly = '#B08858';
local reach = 2.9;

local ring(radius) = [
  s.sphere([radius, 0.62, radius], hide, [0, 0.4, 0]) { top: '#7A5A52' },
  s.box([radius, 0.5, 0.3], belly, [0, 0.4, radius * 0.8]) { bevel: 0.08 },
  s.cylinder(radius * 0.82, 0.1, f.ember) + f.lit,
  s.extrude([[-radius * 0.8, 0.1], [-radius - 0.55, 0.35], [-radius * 0.8, 0.7]], 0.12, f.bone),
];
local head = f.joint('Head', [
  s.box([0.9, 0.5, 1.4], hide, [0, 0.3, 0.4]) { bevel: 0.16, taper: [0.8, 0.75], lean: [0, -0.15] },
  s.extrude([[0.3, 0.4], [-0.3, 1.1], [-0.35, 0.65], [-1, 0.75], [-0.6, 0.25], [-1.05, -0.05], [-0.2, -0.15]], 0.08, hide, [0.42, 0, 0]) { top: f.ember, turn: [0, -18, 0] } + f.both,
  s.box([0.88, 0.11, 0.3], f.heat, [0, 0.38, 0.5]) { turn: [18, 0, 0] } + f.lit,
  s.tube([[0, 0.45, 0.8], [0, 0.8, 0.95], [0, 1.1, 0.8]], [0.14, 0.08, 0], f.bone) { sides: 4 },
  s.cone(0.08, 0.42, f.bone, [0.3, -0.1, 0.92]) { turn: [180, 0, 0], sides: 4 } + f.both,
], [0, 0.85, 0], [f.joint('Jaw', [s.box([0.7, 0.2, 1.15], belly, [0, -0.1, 0.5]) { bevel: 0.07 }, s.box([0.5, 0.06, 0.9], f.ember, [0, 0.02, 0.45]) + f.lit], [0, 0.02, -0.05])]);
local neck = std.foldr(function(i, above) f.joint('Neck' + i, ring(0.72 - i * 0.06), [0, if i == 0 then -0.2 else 0.85, 0], [above]), std.range(0, 3), head);
local coil(z, size) = s.tube([[0, -0.5, z], [0, size * 0.7, z - size * 0.4], [0, size, z - size], [0, size * 0.7, z - size * 1.6], [0, -0.5, z - size * 2]], [size * 0.42], hide) { top: '#7A5A52' };
local joints = [
  f.joint('Body', [], children=[neck, f.joint('Coils', [
    coil(-1.6, 1.2),
    s.extrude([[-2.2, 1.4], [-2.7, 2.1], [-2.8, 1.6], [-3.4, 1.9], [-3.4, 1.2]], 0.1, f.bone),
    s.tube([[0, -0.4, -4.7], [0, 0.7, -5], [0, 1.5, -5.8]], [0.36, 0.25, 0], hide) { top: f.ember },
  ])]),
  f.joint('Mound', [s.cone(1.35, 0.5, '#C8A068', [0, 0.2, 0]) { rough: 0.08 }]),
  fx.looped(fx.dust('#D8B880', 1.1), 0.25),
];

local pose(bends, gape=8) =
  { ['Neck' + i]: [bends[i], 0, 0] for i in std.range(0, 3) }
  + { Head: [bends[4], 0, 0], Jaw: [gape, 0, 0] };
local rest = pose([8, -22, -8, 28, 6]);
local reared = pose([-8, -22, -10, 15, 5], 45);
local striking = pose([32, 26, 24, 10, -55], 50);
local spitting = pose([-25, 35, 55, 45, -105], 50);
// It shrinks as it sinks, or it would show under a thin floor.
local buried = pose([0, 0, 0, 0, -60]) { Body: { position: [0, -0.4, 0], scale: [0.4, 0.01, 0.4] }, Mound: { scale: 0.5 } };
local dive(at) = [[at, rest], [at + 0.35, buried { ease: 'InQuad' }]];
local rise(at) = [[at, buried], [at + 0.3, reared { ease: 'OutQuad' }], [at + 0.6, rest]];
local clips = {
  idle: f.loop(1.5, [rest, pose([2, -12, -14, 22, 16], 16) { Coils: { position: [0, -0.3, 0] } }]),
  attacks: [f.blow(rest, reared, striking, 0.75, 1.3)],
  skills: [
    f.timed(dive(0) + rise(0.55)[:2] + [[1.3, spitting], [1.5, spitting], [1.9, reared], [2.4, spitting], [2.6, spitting]] + dive(3) + rise(3.6)),
    f.timed(dive(0) + rise(3.3)),
  ],
  born: f.timed([[0, buried], [0.6, buried], [1, reared], [1.3, pose([-8, -22, -10, 5, -25], 60)], [1.9, pose([-4, -18, -10, 5, -20], 55)], [2.3, rest]]),
  dead: f.timed([[0, reared], [0.4, pose([-20, -20, -15, -10, -30], 60)], [1, pose([50, 35, 10, 0, -90], 25) { ease: 'InQuad' }], [1.3, pose([52, 36, 8, 0, -92], 30)]]),
};
local sand = fx.group('Sand', [fx.smoke('#D8B880', 8, 1.8), fx.debris('#C8A068', 10, 0.3, 11)]);
local surface(at, ahead) = [cues.appear(at - 0.12, ahead), cues.show(at, sand), cues.sound(at, 'prop/crumble')];
local spike = [s.cone(0.45, 2.6, belly, [0, 1.3, 0]) { top: f.bone, sides: 5, rough: 0.06 }, s.cone(0.25, 1.3, belly, [0, 0.6, 0.45]) { turn: [20, 0, 0], sides: 4, repeat: { count: 3, turn: [0, 120, 0] } }];

{
  boss: bodies.runner(
    kind,
    f.model(clips, joints, [0, 4.5, 0.4]),
    [1.2, 3.8],
    null,
    { attackCheckDistance: 4.5, attackCd: 3.2, skillCd: 8.5 },
    attacks=[bodies.attack([fx.burst(f.ember, 1.2) { position: [0, 1, 3] }], share=0.8) { reach: 3 }],
    skills=[
      bodies.skill(surface(0.55, 9) + [cues.shoot(at, '@bosses/serpent/venom', [0, 0.8, 2.4]) for at in [1.4, 2.5]] + surface(3.6, reach)),
      // Unseen, it follows the hero and stabs up from below.
      bodies.skill([cues.show(0.1, sand)] + std.flattenArrays([
        [cues.appear(at, 0), cues.lay(at + 0.05, '@bosses/serpent/sandSpike', [0])]
        for at in [0.5, 1.4, 2.3]
      ]) + surface(3.3, reach)),
    ],
    touch=0
  ) + bodies.runBoss('serpent', reach),
  venom: shots.bullet([shots.fireball(0.36)], kind.power(), speed=7.5, radius=0.35) + shots.pacedInEndless,
  sandSpike: shots.strike([fx.flare('Spike', spike, 0.6, { blend: 'Opaque', colors: ['#FFFFFF'], sizes: [0.2, 1, 1, 1, 0] }), sand], kind.power(0.8), 0.8, 0.75, 'enemy/stomp') + shots.pacedInEndless,
}
