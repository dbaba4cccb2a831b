// What each pet casts, by pet index: its colour, the components of its skill's object, and what they spawn.
local k = import 'kit/battle/skill.libsonnet';
local wave = import 'kit/battle/wave.libsonnet';
local fx = import 'kit/effects.libsonnet';
local s = import 'kit/shapes.libsonnet';

local fire = '#FF8232', stone = '#F4BE42', wind = '#8CF08C', bolt = '#FFE84A', water = '#35C8F0';
local own(name) = '@pet_skills/' + name;
local blow(points) = k.byPet(points, own('petSpark'));

// From where a pet floats to the hero's feet.
local toLane = [-1, -1.4, 0];
local casting(firings) = k.spawner([firing { isOnGround: false, addPositionV3: toLane } for firing in firings]).components;

{
  skills: [
    { color: fire, components: casting([k.fire(own('foxFire'), 1, 0.11) { loopNum: 7, spawnRadiusV3: [0, 0.7, 0] }]) },
    { color: stone, components: casting(k.spread(own('stalagmite'), [1.2, 3.4, 5.6, 7.8], 0.1)) },
    { color: wind, components: casting([k.fire(own('twister'), 1.5, 0.2) { loopNum: 2 }]) },
    { color: bolt, components: casting([k.fire(own('martenBolt'), ahead, 0.08) for ahead in [3, -2, 6, 1, -5, 8, 4.5, -3.5, 2, 7]]) },
    { color: water, components: [
      { class: 'SpawnSkill', spawns: [{ Objs: [own('carpWave')], addPointLocalV3: [0, toLane[1], 0], isChangeRotate: true }] },
      { class: 'AssistantSkill', selfType: 'Pet', baseNum: 0.2, addNumWithLevel: 0.005 },
    ] },
  ],

  templates: {
    petSpark: k.sparkOnBody(fx.hit('#FFE9A0', 0.8)),
    foxFire: k.zone(blow(55), [-0.4, 0.4], 3, [2, 3], [
      { position: [0, 1.4, 0], children: [fx.orb(fire, 0.28), k.flames(0.8, { rate: 70, lifetime: 0.22 })] },
    ]) + k.flying(20, 0.65) + k.sounding('pet/shot'),
    stalagmite: k.zone(blow(340), [-1.1, 1.1], 5, [11, 1], [
      fx.flare('Rock', [
        s.cone(spike[0] * 0.3, spike[0], '#7C6C5C', [0, spike[0] * 0.45, spike[1]]) { top: '#E8D8B0', sides: 5, turn: [spike[2], 0, 0], rough: 0.1 }
        for spike in [[2.8, 0, 4], [1.4, -0.8, -16], [1.6, 0.8, 20]]
      ], 0.6, { blend: 'Opaque', colors: ['#FFFFFF'], sizes: [0.2, 1, 1, 1, 1, 0] }),
      fx.dust(size=1.3),
      fx.flash(stone, 3, 0.25),
    ]) + k.lasting(0.6) + k.sounding('hero/slam'),
    twister: k.zone(blow(150), [-1.1, 1.1], 6, [9, 2], [
      k.painted(fx.whirl(wind, 0.5 + 0.28 * i, 1, 4 + i % 3)) { position: [0, 0.4 + 0.7 * i, 0.15 * (i % 2)] }
      for i in std.range(0, 5)
    ]) + k.flying(13, 1) + k.sounding('skill/wind'),
    martenBolt: k.zone(blow(260), [-1.4, 1.4], 8, [6, 0], [fx.lightning(bolt, 8, 0.28, 6), fx.burst(bolt, 1.2)])
                + k.lasting(0.4) + k.sounding('hero/hit_shock'),
    carpWave: k.zone(blow(480), [-2, 1.2], 6, [8, 8], wave(water, '#EFFFFF', 3.4, 1)) + k.flying(14, 0.95) + k.sounding('skill/wind'),
  },
}
