// Fly sections: a gateway lifts the hero on to the skyway, where waves come in from the edges of the screen.
local parts = import 'kit/level/parts.libsonnet';

// Where each kind comes in, if not in the air straight ahead.
local entrances = { raider: 'RightDown', roller: 'RightDown', gunner: 'RightDown', bombardier: 'LeftUp', diver: 'TopRight' };

local gatewayAt = 8;
local returnAt = 24;

local flight(class, table, fields) = parts.section(returnAt + 8) {
  flies:: true,
  fights: [gatewayAt],
  things: [
    { copy: '@props/gateway', name: 'Gateway' } + parts.at(gatewayAt),
    parts.point('Return', returnAt, 0.1),
    parts.tripwire('Flight', gatewayAt) {
      components+: [table, {
        class: class,
        enemyWaveData: '.',
        endPointTF: 'Return',
        playerMoveSpeedBase: 9,
        addPlayerMoveSpeedWithLevel: 0.4,
        flySceneObj: '@fly/skyway',
        bossAC: 'ui/warning',
      } + fields],
    },
  ],
};

{
  // `enemies` says how many of each kind come: { raider: 1, bat: 2 }.
  flyWave(enemies, seconds=2.5):: {
    enemys: [
      { obj: '@enemies/run/' + kind, num: enemies[kind], positionType: std.get(entrances, kind, 'RightMiddle') }
      for kind in std.objectFields(enemies)
    ],
    nextWaveTime: seconds,
  },

  // With a `boss`, it comes after `waves`, and the waves `escort` repeat until it is dead.
  flyTable(waves, boss=null, escort=[]):: { class: 'EnemyWaveData', waves: waves } + if boss == null then {} else {
    waves+: [{ enemys: [{ obj: boss, positionType: 'RightMiddle' }], nextWaveTime: 6 }] + escort,
    isBoss: true,
    bossWaveI: std.length(waves),
  },

  // The HUD counts three waves as one. A boss's death wins the chapter.
  flight(waves, boss=null, escort=[]):: flight('RunAttackModeBegin', $.flyTable(waves, boss, escort), {
    randomFlyBgObjs: ['@fly/clouds', '@fly/gale'],
    holeEffectObj: '@props/warp',
    propTF: 'Gateway',
  }),

  // A coin chapter's flight. Each of `patterns` names a template of templates/coin_patterns, and they follow on.
  coinFlight(patterns):: flight('CoinGainChapter', $.flyTable([
    { enemys: [{ obj: '@coin_patterns/' + pattern }], nextWaveTime: 0.5 }
    for pattern in patterns
  ]), {
    randomFlyBgObjs: ['@fly/glitter'],
    addPlayerMoveSpeedWithLevel: 0.25,
    goldWing: 'Gateway',
    startHoleEffect: 'Departure',
    endPosHoleEffect: 'Arrival',
    startFocusPoint: 'DepartureFocus',
    endFocusPoint: 'Return',
  }) {
    things+: [
      { copy: '@props/warp', name: 'Departure', active: false } + parts.at(gatewayAt),
      { copy: '@props/warp', name: 'Arrival', active: false } + parts.at(returnAt),
      parts.point('DepartureFocus', gatewayAt),
    ],
  },
}
