// How 沧澜 fights: many quick cuts, and water.
local k = import 'kit/battle/skill.libsonnet';
local fx = import 'kit/effects.libsonnet';
local s = import 'kit/shapes.libsonnet';

local teal = '#35E8D8', blue = '#3C96FF', ice = '#BFE6FF', foam = '#EFFFFF';
local own(name) = '@hero_skills/' + name;
local spark = fx.hit(teal, 0.75);
local blow(weapons) = k.byHero(weapons, own('tideSkillSpark'), 'hero/hit_light');

local frostBlade(tilt) = s.group([
  s.ring(3.9, 5, '#7CC4FF00', [0, 0, -4.7]) { arc: [-30, 30], crescent: true, sides: 12, top: '#5CA8FF', glow: 1 },
  s.ring(4.7, 5.05, ice, [0, 0, -4.7]) { arc: [-30, 30], crescent: true, sides: 12, top: foam, glow: 1 },
]) { turn: [tilt, 0, 0] };

{
  color: teal,
  spark: own('tideSpark'),
  hitSound: 'hero/hit_light',
  swingSound: 'hero/swing_light',
  reach: 2,
  runAttackMultiple: 1.1,
  blows: [
    { attackMultiple: 0.55, selfForceForward: 3, minForceZ: 1, maxForceZ: 3.5 },
    { attackMultiple: 0.55, selfForceForward: 3, minForceZ: 1, maxForceZ: 3.5 },
    { attackMultiple: 0.7, selfForceForward: 5, minForceZ: 2, maxForceZ: 5, Distance: 2.4 },
    { attackMultiple: 0.9, selfForceForward: 2, minForceZ: 1, maxForceZ: 3, ForceY: 5, Distance: 2.3 },
    { attackMultiple: 1.6, selfForceForward: 4, minForceZ: 4, maxForceZ: 6, ForceY: 7, Distance: 2.5, hitAC: 'hero/hit_heavy' },
  ],

  // Each is given the timing of its clip.
  skills: [
    function(clip) [
      k.during(clip.strike, 0.9, { children: [
        k.painted(fx.looped(fx.whirl(teal, layer[0], 0.34, 1), 0.2)) { position: [0, layer[1], 0] }
        for layer in [[2.2, 0.5], [3.1, 1.3], [2.5, 2.2]]
      ] + [fx.aura(foam, 2.2, 40)] }),
      k.cast(clip.strike, [k.fire(own('whirlCut'), wait=0.11) { loopNum: 5 }]),
    ],
    function(clip) [
      k.windUp(blue, clip.strike),
      k.during(clip.strike, 0.62, k.zone(blow(4.5), [-1, 2], 3.5, [9, 2], [
        { components: [{ class: 'NormalMove', speedV3: [0, 0, 24] }] },
        k.painted(fx.looped(fx.slash(blue, 1.5, 75, -75, 0.6, 0.12), 0.06)) { position: [0, 1.1, 0.2], scale: [1, 0.8, 1.3] },
      ])),
      k.cast(clip.strike, [k.fire(own('dashSpray'), wait=0.05) { loopNum: 4 }]),
    ],
    function(clip) [
      k.windUp(ice, clip.strike),
      k.cast(clip.strike, [k.fire(own('frostCross'), 0.6)] + k.march(own('frostShards'), [2, 4, 6, 8], 0.07)),
    ],
    function(clip) [
      k.closeUp(0.9 * clip.length),
      k.windUp(blue, clip.strike, 4),
      k.cast(clip.strike, [k.fire(own('tideBreak')), k.fire(own('tideWave')), k.fire(own('tideWave')) + k.backward]
                          + k.spread(own('geyser'), [2.4, 4.8, 7.2], 0.1)),
    ],
  ],

  templates: {
    tideSpark: k.passing([spark], 0.4),
    tideSkillSpark: k.sparkOnBody(spark),
    whirlCut: k.zone(blow(0.65), [-3.1, 3.1], 4, [3, 0]) + k.lasting(0.05),
    dashSpray: k.passing([
      k.painted(fx.ring(blue, 1.4)) { position: [0, 1.2, 0], rotation: [0, 45, 0] },
      fx.flare('Streaks', [
        s.extrude([[-2, 0], [0.6, 0.13], [1, 0], [0.6, -0.13]], 0.02, blue, [0, streak[0], streak[1]]) { top: foam, glow: 1 }
        for streak in [[0.35, -0.5], [0.95, 0.2], [1.55, -0.9]]
      ], 0.4, { blend: 'Alpha' }),
      fx.tuned(fx.sparks(foam, 10, 9), { spread: 40, direction: [0, 1, -0.6] }),
    ], 0.45),
    frostCross: k.zone(blow(6.5), [-0.5, 1.6], 5, [9, 6], [
      fx.flare('Cross', [frostBlade(38), frostBlade(-38)], 0.7, { blend: 'Alpha', sizes: [0.5, 1, 1, 1, 1.1] }) { position: [0, 2, 0.8] },
      fx.tuned(fx.wake(ice, 0.5, 70), { texture: 'fx/star', area: [0, 1.5, 0.4] }) { position: [0, 1.9, 0] },
    ]) + k.flying(20, 0.65),
    frostShards: k.passing([
      fx.flare('Shards', [
        s.cone(0.26, shard[0], '#7CC4FF', [0, shard[0] * 0.4, shard[1]]) { top: foam, sides: 4, turn: [shard[2], 20, 0], glow: 0.6 }
        for shard in [[1, -0.55, -12], [1.9, 0, 16], [1.3, 0.6, 38]]
      ], 0.6, { blend: 'Opaque', colors: ['#FFFFFF'], sizes: [0.2, 1, 1, 1, 1, 0] }),
      fx.debris(ice, 5, 0.18),
    ], 0.8),
    tideBreak: k.passing([fx.shockwave(teal, 8, 0.6), fx.burst(blue, 3.5) { position: [0, 2, 0] }], 0.7),
    tideWave: k.zone(blow(9), [-1.5, 1.5], 7, [10, 5], (import 'kit/battle/wave.libsonnet')(blue, foam, 4.6, 0.9)) + k.flying(14, 0.85),
    geyser: k.zone(blow(4), [-1.3, 1.3], 7, [8, 0], [
      fx.pillar(teal, 0.9, 7, 0.5),
      fx.tuned(fx.sparks(foam, 20, 26, 0.25, 0.5), { spread: 18, drag: 2, gravityModifier: 2 }),
    ]) + k.lasting(0.5),
  },
}
