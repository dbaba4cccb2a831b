// How 赤霄 fights: few and heavy blows, and fire.
local k = import 'kit/battle/skill.libsonnet';
local fx = import 'kit/effects.libsonnet';
local s = import 'kit/shapes.libsonnet';

local flame = '#FF7A2F', crimson = '#FF3C3C', gold = '#FFC83A', pale = '#FFF2C0', rock = '#4A3038';
local own(name) = '@hero_skills/' + name;
local spark = fx.hit(flame, 0.95);
local blow(weapons) = k.byHero(weapons, own('flameSkillSpark'), 'hero/hit_heavy');

// Point down, with its tip at the origin.
local skySword = [
  s.extrude([[0, 0], [0.42, 0.9], [0.34, 3.6], [-0.34, 3.6], [-0.42, 0.9]], 0.16, pale) { top: flame, glow: 1, bevel: 0.07 },
  s.extrude([[0, 3.4], [1, 3.9], [0.3, 3.95], [0, 4.2], [-0.3, 3.95], [-1, 3.9]], 0.24, gold) { glow: 1 },
  s.cylinder(0.12, 1, crimson, [0, 4.6, 0]) { glow: 1 },
];
local fallSeconds = 0.12;

{
  color: flame,
  spark: own('flameSpark'),
  hitSound: 'hero/hit_heavy',
  swingSound: 'hero/swing_heavy',
  reach: 2.5,
  runAttackMultiple: 1.6,
  blows: [
    { attackMultiple: 1.2, selfForceForward: 4, minForceZ: 2, maxForceZ: 5 },
    { attackMultiple: 1.3, selfForceForward: 4, minForceZ: 1, maxForceZ: 2.5, ForceY: 9 },
    { attackMultiple: 2.4, selfForceForward: 4, minForceZ: 4, maxForceZ: 7, ForceY: 6, Distance: 3, SelfEffectObjs: [own('smash')] },
  ],

  // Each is given the timing of its clip.
  skills: [
    function(clip) [
      k.windUp(gold, clip.strike),
      k.cast(clip.strike, [k.fire(own('quake'))] + k.march(own('lavaSpike'), [2.2, 4.2, 6.2, 8.2], 0.07)),
    ],
    function(clip) [
      k.windUp(flame, clip.strike),
      k.cast(clip.strike, [k.fire(own('flameWave'), 0.6)]),
    ],
    function(clip) [
      k.during(clip.strike, 0.82, {
        components: [{ class: 'RangeAttackSkill', weaponAttackMultiple: 0.8, attackAddWithLevel: 2, attackRadius: 3.6, attackCd: 0.13, hitAC: 'hero/hit_light' }],
        children: [
          k.painted(fx.looped(fx.whirl(crimson, 3.6, 0.4, 1), 0.2)) { position: [0, 1.2, 0] },
          k.painted(fx.looped(fx.whirl(gold, 2.6, 0.3, 1), 0.2)) { position: [0, 1.3, 0] },
          k.flames(1, { rate: 70, area: [0.3, 0.2, 3.2], startSpeed: 5, worldSpace: false }) { position: [0, 0.4, 0] },
        ],
      }),
      k.cast(0.86, [k.fire(own('flameBurst'))]),
    ],
    function(clip) [
      k.closeUp(0.92 * clip.length),
      k.during(0.16, clip.strike, fx.pillar(gold, 0.6, 9, 0.6)),
      k.cast(clip.strike, [k.fire(own('skyfall'))] + k.spread(own('skySword'), [2.5, 5, 7.5], 0.1)),
    ],
  ],

  templates: {
    flameSpark: k.passing([spark], 0.4),
    flameSkillSpark: k.sparkOnBody(spark),
    smash: k.passing([{ position: [0, 0, 2], children: [fx.shockwave(flame, 1.8, 0.3), fx.debris(rock, 6), fx.dust()] }], 0.8),
    quake: k.zone(blow(1.8), [-2.2, 2.2], 4, [6, 1], [fx.shockwave(gold, 3.4), k.painted(fx.slash(gold, 3, 110, -10)) { position: [0, 0.6, 0] }]) + k.lasting(0.4),
    lavaSpike: k.zone(blow(2.8), [-0.9, 0.9], 5, [9, 1], [
      fx.flare('Spikes', [
        s.cone(spike[0] * 0.24, spike[0], '#F0441E', [0, spike[0] * 0.42, spike[1]]) { top: gold, sides: 5, turn: [spike[2], 0, 0], glow: 0.8, rough: 0.06 }
        for spike in [[1.4, -0.7, -18], [3, 0, 10], [1.8, 0.7, 30]]
      ], 0.55, { blend: 'Opaque', colors: ['#FFFFFF'], sizes: [0.2, 1, 1, 1, 1, 0] }),
      fx.flare('Rubble', [s.sphere([0.7, 0.45, 1.1], rock) { rough: 0.15, sides: 6 }], 0.55, { blend: 'Opaque', colors: ['#FFFFFF'], sizes: [0.5, 1, 1, 1, 1, 0] }),
      fx.debris(rock, 6, 0.3, 11),
    ]) + k.lasting(0.6),
    flameWave: k.zone(blow(5.2), [-0.5, 1.8], 6, [7, 7], [
      fx.flare('Crescent', [
        s.ring(1.3, 2.8, crimson + '00') { arc: [-55, 85], crescent: true, sides: 16, top: flame, glow: 1 },
        s.ring(2.45, 2.85, gold) { arc: [-55, 85], crescent: true, sides: 16, top: pale, glow: 1 },
      ], 0.8, { blend: 'Alpha', sizes: [0.6, 1, 1, 1, 1.1] }) { position: [0, 2.1, -1.2] },
      k.flames(1.3, { rate: 110, area: [0.2, 1.6, 0.3], lifetime: 0.35 }) { position: [0, 1.7, 0.6] },
    ]) + k.flying(17, 0.75),
    flameBurst: k.zone(blow(1.6), [-3.6, 3.6], 4, [9, 0], [k.painted(fx.shockwave(crimson, 4.2)), fx.sparks(flame, 24, 22, 0.25) { position: [0, 1, 0] }]) + k.lasting(0.45),
    skyfall: k.zone(blow(7), [-9, 9], 8, [8, 0], [fx.shockwave(flame, 9, 0.6), fx.explosion(flame, 2.6) { position: [0, 0.8, 0] }]) + k.lasting(0.6),
    skySword: k.zone(blow(6), [-1.1, 1.1], 8, [7, 0], [
      s.part('Sword', skySword) {
        layer: 'Effect',
        components+: [{ class: 'Animator', states: [{ name: 'Fall', seconds: 0.7, poses: [
          { at: 0, '.': { position: [0, 7, 0] } },
          { at: fallSeconds / 0.7, ease: 'InQuad', '.': { position: [0, -0.5, 0] } },
          { at: 0.8, '.': { position: [0, -0.5, 0] } },
          { at: 1, '.': { position: [0, -0.5, 0], scale: [0.01, 1.2, 0.01] } },
        ] }] }],
      },
      fx.delayed(fx.burst(gold, 1.8), fallSeconds),
      fx.delayed(fx.debris(rock, 5, 0.3, 10), fallSeconds),
    ]) + k.lasting(0.7),
  },
}
