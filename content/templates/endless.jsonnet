// The endless mode: its stages, its awards and its backdrops.
local k = import 'kit/level.libsonnet';

local wave = k.flyWave;
local coins(pattern) = { enemys+: [{ obj: '@coin_patterns/' + pattern }] };
local escort = [wave({ bat: 2 }, 6), wave({ raider: 1 }, 6)];

// Three waves make a point of score, so each table has a multiple of three before any boss.
local tables = {
  Scouts: k.flyTable([wave({ raider: 1 }), wave({ bat: 1 }) + coins('low'), wave({ raider: 1, bat: 1 })]),
  Swarm: k.flyTable([wave({ bat: 2 }), wave({ wasp: 1 }) + coins('up'), wave({ bat: 1, dart: 1 })]),
  Rollers: k.flyTable([wave({ roller: 1 }, 2), wave({ wasp: 2 }, 2) + coins('low'), wave({ roller: 1, bat: 1 })]),
  Gunners: k.flyTable([wave({ gunner: 1 }, 3), wave({ drone: 1 }) + coins('wall'), wave({ raider: 1, dart: 2 })]),
  Raid: k.flyTable([wave({ bombardier: 1 }, 3), wave({ diver: 2 }, 2) + coins('low'), wave({ roller: 1, drone: 1 })]),
  Storm: k.flyTable([wave({ diver: 1, raider: 1 }, 2), wave({ wasp: 2, gunner: 1 }), wave({ dart: 2 }, 2) + coins('gem')]),
  Serpent: k.flyTable(self.Scouts.waves, '@bosses/serpent/boss', escort),
  Gunship: k.flyTable(self.Gunners.waves, '@bosses/gunship/boss', escort),
  Roc: k.flyTable(self.Raid.waves, '@bosses/roc/boss', escort),
};

local stage(names, plays=1) = { randomEnemyWaveDatas: names, loopNum: plays - 1 };
local award(first, firstNum, later, laterNum, coinsAPoint) = {
  firstAwardType: first,
  firstAwardNum: firstNum,
  normalAwardType: later,
  normalAwardNum: laterNum,
  coinWithConvertWave: coinsAPoint,
};

local backdrops = { ['backdrop' + i]: k.places.endless(i).backdrop for i in std.range(0, 2) };

backdrops {
  spawner: {
    components: [{
      class: 'AttackEndless',
      playerMoveSpeedBase: 9,
      addPlayerMoveSpeedWithLevel: 0.5,
      flySceneObj: '@fly/skyway',
      randomFlyBgObjs: ['@endless/' + name for name in std.objectFields(backdrops)],
      bossAC: 'ui/warning',
      waveStages: [
        stage(['Scouts']),
        stage(['Scouts', 'Swarm', 'Rollers'], plays=3),
        stage(['Serpent']),
        stage(['Swarm', 'Rollers', 'Gunners'], plays=4),
        stage(['Gunship']),
        stage(['Gunners', 'Raid', 'Storm'], plays=4),
        stage(['Roc', 'Serpent']),
      ],
      waveStageLoopI: 3,
      eachAwardDelayConvertWave: 5,
      // The first pay of each is the larger until the best score has passed it. The last one pays again every five
      // points to the end of the run, so it pays the same either way, or a first run would mint coins.
      awards: [
        award('Diamond', 20, 'Coin', 300, 20),
        award('PetFood', 15, 'PetFood', 5, 30),
        award('Feather', 15, 'Feather', 5, 40),
        award('Diamond', 30, 'Diamond', 6, 50),
        award('Coin', 800, 'Coin', 800, 60),
      ],
    }],
    children: [{ name: name, components: [tables[name]] } for name in std.objectFields(tables)],
  },
}
