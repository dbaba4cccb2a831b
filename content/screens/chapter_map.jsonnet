// The map of the main chapters, with the fold-out of the extra modes.
local map = import 'kit/map.libsonnet';
local menus = import 'kit/menus.libsonnet';
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';

local call(handler) = ui.call('CapterPanel.CapterPanel::' + handler);

local places = [
  { name: '破晓海港', picture: 'places/harbour' },
  { name: '青竹云崖', picture: 'places/bamboo' },
  { name: '黄沙遗迹', picture: 'places/desert' },
  { name: '寒晶冰窟', picture: 'places/ice' },
  { name: '烈焰熔炉', picture: 'places/foundry' },
  { name: '云上天城', picture: 'places/sky' },
];

// Unfolded, the modes lie on a drawer along the right edge, as high as the map's window, so that no part of a chapter
// that they cover shows around them.
local drawerWidth = 300;
local windowHeight = 384;

local list = map.list(
  {
    class: 'CapterPanel.Capter',
    capterSprite: ['map/open', 'map/boss'],
    capterBtnLight: 'NextChapter',
    bossCapterBtn: '@map/bossButton',
  },
  places,
  function(i) if i == 0 then map.button('map/open') { button: {} } else map.button('map/locked'),
  extras=[ui.box('NextChapter', [0, 0], [ui.glow('Glow', 210, '#FF9A3F'), ui.rays('Rays', 230, '#FFE9A8')]) { active: false }],
  // Where the last chapters can stand clear of the unfolded modes.
  endRoom=drawerWidth + 24,
);

// Folded, they wait beyond the right edge.
local mode(name, icon, title, line) = ui.goldCard(name, [216, 82], [
  ui.icon('Icon', icon, 58) { anchor: 'left', at: [42, 0] },
  ui.heading('Label', title, 22) { anchor: 'left', align: 'Left', at: [80, 13], size: [124, 32] },
  ui.label('Line', line, 14) { anchor: 'left', align: 'Left', at: [80, -17], size: [128, 22] },
]) + ui.pressable() + { at: [175, 0] };

local modes = ui.box('Modes', [0, 0], [
  ui.panel('Drawer', [drawerWidth, windowHeight]) { at: [drawerWidth / 2, 8 - 60] },
  ui.box('Choices', [0, 0], [
    mode('EndlessMode', 'icons/endless', '无尽模式', '冲击最高波数'),
    mode('StageMode', 'icons/attack', '无限战斗', '一关接一关的擂台'),
    mode('CoinMode', 'icons/coins', '金币关卡', 'VIP专属宝库'),
  ]),
  ui.iconButton('Unfold', 'icons/swords') { at: [-35, 104] },
  ui.strong('Caption', '模式', 15) { at: [-35, 70], size: [60, 20] },
]) {
  anchor: 'right',
  at: [0, 60],
  active: false,
  components+: [{
    class: 'Start.ModeSelectUI',
    buttonFather: 'Choices',
    AtkEndlessBtn: 'EndlessMode',
    InfiniteFightBtn: 'StageMode',
    VipCoinChapterBtn: 'CoinMode',
    Settingbtn: 'Unfold',
    drawer: 'Drawer',
  }],
};

ui.screen('ChapterMap', [
  {
    class: 'CapterPanel.CapterPanel',
    capter: 'List',
    bossChapter: 'BossDialog',
    showProgress: 'Download',
    FlameBagBtn: 'HeroPack',
    modeSelectBtn: 'Modes',
    BeStrong: 'Preparations',
  },
  { class: 'GiftController' },
  pages.chapters,
], [
  list,
  ui.row('Offers', [
    ui.iconButton('Vip', 'icons/crown', call('goGift'), 'VIP特权'),
    menus.freeDiamonds('CapterPanel.CapterPanel'),
    ui.iconButton('HeroPack', 'portraits/hero1', call('OpenFlameBag'), '赤霄礼包'),
  ], 20) {
    // It waits below the edge, and rises into place once the map has settled.
    anchor: 'bottomLeft',
    pivot: [0, 0.5],
    at: [24, -60],
    components+: [{ class: 'DoMoveRectAppear', GoalV3: [24, 47, 0], Time: 0.3, delay: 0.2 }],
  },
  ui.row('Preparations', [
    ui.secondary('ChoosePet', '携宠出战', ui.show('PetChoice')),
    ui.primary('Stronger', '我要变强', call('beStrong')),
  ]) { anchor: 'bottomRight', pivot: [1, 0.5], at: [-20, 42] },
  modes,
  ui.box('DownloadPlace', [96, 96], [{ include: 'screens/download' }]) { anchor: 'topLeft', at: [90, -130] },
  ui.header('选择关卡', call('Back'), menus.wallets),
  { include: 'screens/boss_dialog' },
  { include: 'screens/pet_choice' },
])
