// The screen before an endless run: the hero, and the ranking.
local menus = import 'kit/menus.libsonnet';
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';

local heads = ['portraits/hero0', 'portraits/hero1', 'portraits/hero2'];

local rivals = [
  // name, first score, hero
  ['九霄孤鸿', 96, 2],
  ['一剑霜寒', 80, 1],
  ['踏月而来', 66, 0],
  ['不熄之焰', 54, 1],
  ['听雷客', 43, 2],
  ['江上清风', 33, 0],
  ['竹影摇', 24, 0],
  ['大漠飞鹰', 16, 1],
  ['小鱼干', 10, 2],
  ['初来乍到', 5, 0],
];

local rowSize = [332, 54];
local medalColors = ['#F7C443', '#C9D3E6', '#D98A4F'];

local head = ui.icon('HeadImage', heads[0], 46) { anchor: 'left', at: [90, 0] };
local name(text) = ui.strong('NameText', text, 17) { anchor: 'left', align: 'Left', at: [120, 0], size: [124, 26] };
local score = ui.label('WaveNumText', '最高波数\n0', 15) { anchor: 'right', at: [-46, 0], size: [80, 44], color: ui.paleGold, bold: true };

local row(i) = ui.card('Row' + i, rowSize, [
  if i < std.length(medalColors) then ui.icon('Medal', 'ui/disc', 34) { anchor: 'left', at: [34, 0], color: medalColors[i] },
  ui.strong('Rank', std.toString(i + 1), 20) { anchor: 'left', at: [34, 0], size: [40, 28] },
  head,
  name(''),
  score,
]);

local ranking = ui.sheet('Ranking', '波数排行', [372, 436], null, [
  ui.scroll('Window', [rowSize[0], 304], ui.column('Rows', std.makeArray(std.length(rivals), row), 4)) { at: [0, 22] },
  ui.goldCard('Mine', rowSize, [
    ui.heading('Rank', '未上榜', 22) { anchor: 'left', at: [38, 0], size: [54, 28] },
    head,
    name('我的战绩'),
    score,
  ]) { anchor: 'bottom', at: [0, 48] },
]) {
  anchor: [0.6, 0.5],
  at: [92, -40],
  components+: [{
    class: 'AttackEndlessRank',
    playerRankNumText: 'Mine/Rank',
    playerWaveNumText: 'Mine/WaveNumText',
    headImage: 'Mine/HeadImage',
    listContentRTF: 'Rows',
    headSprites: heads,
    aiDatas: [{ idName: rival[0], initConvetWaveNum: rival[1], playerI: rival[2] } for rival in rivals],
  }],
};

ui.screen('EndlessScreen', [
  { class: 'AttackEndlessPanel', closeBtn: 'Back', startGameBtn: 'Start', rolePositionTF: 'Stand/Holder' },
  pages.endless,
], [
  ui.backdrop('backdrops/title'),
  ui.solid('Dusk', '#0A0E1A70') + ui.filling,
  ui.box('Hero', [0, 0], [
    // Small enough that the longest weapon stays clear of the rule above it.
    ui.stand('Stand') { at: [0, -140], scale: [0.75, 0.75, 1] },
    ui.band('Rule', [340, 36], [ui.label('Label', '敌人源源不断，坚持越久奖励越多', 16)]) { at: [0, 184] },
    ui.primary('Start', '开始挑战') { at: [0, -216], size: [210, 60], key: 'Return' },
  ]) { anchor: [0.4, 0.5], at: [-116, 0] },
  // Its buttons are bound by the screen's class.
  ui.header('无尽模式', [], menus.wallets),
  ui.overlay('Front', [ranking]),
])
