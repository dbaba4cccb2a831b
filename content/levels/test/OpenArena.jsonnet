// A level that brings its own hero and waves, for the tests, with one object for each chapter mode to do without.
local k = import 'kit/level.libsonnet';

local grunts(count) = { enemys: [{ normalEnemyObj: '@enemies/arena/grunt', num: count }], nextTime: 30 };

k.level(k.places.harbour(0), [k.run(30)]) + [
  {
    name: 'Spawner',
    components: [
      { class: 'AttackEndlessMgr', scenes: [{ startPointTF: 'StartPoint', spawnPointParentTF: '.' }], attackEndlessChapters: ['.'] },
      { class: 'AttackEndlessChapter', waves: [grunts(1), grunts(2)] },
    ],
    children: [{ position: [0, 0.3, 30], components: [{ class: 'SpawnPoint' }] }],
  },
] + [{ name: class, components: [{ class: class }] } for class in ['HideInEndless', 'HideInInfiniteMode', 'HideInMainScene']]
