// How 玄霆 fights: from a distance, and with lightning.
local k = import 'kit/battle/skill.libsonnet';
local fx = import 'kit/effects.libsonnet';
local s = import 'kit/shapes.libsonnet';

local violet = '#B46CFF', yellow = '#FFE84A', magenta = '#F05CE8', sky = '#7CB4FF', night = '#1C0C38';
local own(name) = '@hero_skills/' + name;
local spark = fx.group('Shock', [fx.hit(violet, 0.8), fx.lightning(yellow, 7, 0.16) { position: [0, -0.7, -0.6], rotation: [40, 0, 0], scale: 0.28 }]);
local blow(weapons) = k.byHero(weapons, own('stormSkillSpark'), 'hero/hit_shock');

local forward = { rotation: [90, 0, 0] };
local spiral(radius, color) = s.ring(radius * 0.6, radius, color + '00') { arc: [0, 110], crescent: true, sides: 10, top: color, glow: 1, repeat: { count: 3, turn: [120, 0, 0] } };
local vortexSeconds = 2.6;
local stormSeconds = 2.6;
local fadeInOut = ['#FFFFFF00'] + std.repeat(['#FFFFFF'], 8) + ['#FFFFFF00'];

{
  color: violet,
  spark: own('stormSpark'),
  hitSound: 'hero/hit_shock',
  swingSound: 'hero/swing_glaive',
  reach: 2.9,
  runAttackMultiple: 1.4,
  blows: [
    { attackMultiple: 0.8, selfForceForward: 4, minForceZ: 1.5, maxForceZ: 6, Distance: 3.2 },
    { attackMultiple: 0.9, selfForceForward: 3, minForceZ: 0.5, maxForceZ: 3, ForceY: 6 },
    { attackMultiple: 1.1, selfForceForward: 2, minForceZ: 1, maxForceZ: 4 },
    { attackMultiple: 1.9, selfForceForward: 4, minForceZ: 3, maxForceZ: 7, ForceY: 7, Distance: 3.3, SelfEffectObjs: [own('chopBolt')] },
  ],

  // Each is given the timing of its clip.
  skills: [
    function(clip) [
      k.windUp(yellow, clip.strike),
      k.during(clip.strike, 0.9, k.zone(blow(4), [-0.5, 11], 3.5, [5, 7], [{ position: [0, 1.05, 1.6], children: [
        k.painted(fx.beam(yellow, 10, 0.7, 0.42)),
        k.painted(fx.lightning(yellow, 10, 0.4, 2)) + forward,
        fx.lightning(violet, 9, 0.4, 5) + forward,
        fx.burst(yellow, 1.3),
      ] }])),
    ],
    function(clip) [
      k.during(0.16, 0.76, k.painted(fx.looped(fx.whirl(magenta, 1.9, 0.25, 1), 0.15)) { position: [0, 2.4, 0] }),
      k.cast(clip.strike, [k.fire(own('vortex'), 3.6)]),
    ],
    function(clip) [
      k.during(0.18, clip.strike, fx.lightning(sky, 6, 0.4, 3) { position: [0, 3.2, 0] }),
      k.cast(clip.strike, k.march(own('thunderbolt'), [1.6, 3.8, 6, 8.2], 0.08)),
    ],
    function(clip) [
      k.closeUp(0.92 * clip.length),
      k.windUp(violet, clip.strike, 4),
      k.cast(clip.strike, [k.fire(own('storm'))]),
    ],
  ],

  templates: {
    stormSpark: k.passing([spark], 0.4),
    stormSkillSpark: k.sparkOnBody(spark),
    chopBolt: k.passing([{ position: [0, 0, 2.7], children: [fx.lightning(violet, 6, 0.22, 4), fx.shockwave(violet, 1.5, 0.3)] }], 0.35),
    vortex: k.zone(blow(0.9), [-3.4, 3.6], 5, [3, 0], [{ position: [0, 2.2, 0], children: [
      fx.flare('Eye', [s.sphere(0.55, night) { glow: 1, sides: 12 }], vortexSeconds, { blend: 'Alpha', colors: fadeInOut }),
      fx.flare('Arms', [spiral(2.3, magenta), spiral(1.5, violet) { turn: [50, 0, 0] }, spiral(0.85, '#FFFFFF')], vortexSeconds, { blend: 'Alpha', turning: [520, 0, 0], colors: fadeInOut }),
      fx.gather(magenta, 3.6, vortexSeconds - 0.3),
    ] }]) + k.pulsing(0.5) + k.lasting(vortexSeconds) + k.following + { components+: [{ class: 'AdsorbSkill' }] },
    thunderbolt: k.zone(blow(4.5), [-1.2, 1.2], 8, [8, 1], [
      fx.lightning(sky, 9, 0.35, 1) { scale: [1.6, 1, 1.6] },
      fx.burst(sky, 1.6),
      fx.shockwave(sky, 1.8),
    ]) + k.lasting(0.45),
    storm: k.zone(blow(2.3), [-8, 8], 8, [4, 0], [
      fx.shockwave(violet, 9, 0.6),
      fx.burst(violet, 3.4) { position: [0, 2.2, 0] },
      fx.tuned(fx.smoke('#4A3488', 0, 3.6, 0.8), { burst: 16, rate: 44, duration: stormSeconds - 0.8, area: [0.5, 0.2, 7.5], startSpeed: 1 }) { position: [0, 6.2, 0] },
    ] + [
      fx.tuned(fx.group('Bolt', [fx.lightning(if i % 2 == 0 then violet else yellow, 6.5, 0.24, i), fx.flash(violet, 3, 0.24)]),
               { delay: 0.07 * i, looping: true, duration: 0.56 }) { position: [0, 0, [2, -4.5, 6.5, -1.6, 4.2, -7, 7.8, -3][i]] }
      for i in std.range(0, 7)
    ]) + k.pulsing(0.5) + k.lasting(stormSeconds) + k.following + { components+: [{ class: 'Player2Skill4ReleaseFlag' }] },
  },
}
