// The victory screen: the result, which gives way to the chest in a boss chapter, and the ways on.
local battle = import 'kit/battle_ui.libsonnet';
local ui = import 'kit/ui.libsonnet';
local pages = import 'tables/pages.libsonnet';

local call(handler) = ui.call('WinPanel.WinPanel::' + handler);

local wing(name, direction) = battle.entering(name, battle.entrance(0.4, [
  { at: 0, Moving: { rotation: [0, 0, 70], scale: 0.2 } },
  { at: 1, ease: 'OutBack' },
]), [ui.image('Feathers', 'ui/victory_wing', [220, 140]) { at: [104, 26] }]) { at: [direction * 54, 150], scale: [direction, 1, 1] };

local starAt(i) = { at: [(i - 1) * 92, if i == 1 then 62 else 50] };
local starSide(i) = if i == 1 then 92 else 76;
local stars = std.range(0, 2);

local figureDigits = 3;
local figure(name, sprite, caption, unit, y) = ui.well(name, [340, 46], [
  ui.icon('Icon', sprite, 32) { anchor: 'left', at: [30, 0] },
  ui.label('Caption', caption) { anchor: 'left', align: 'Left', at: [56, 0], size: [120, 30] },
  ui.digits('Digits', figureDigits, 30, 'white') { anchor: 'right', pivot: [1, 0.5], at: [-44, 0] },
  ui.strong('Unit', unit, 18) { anchor: 'right', at: [-28, -2], size: [24, 26], color: ui.paleGold },
]) { at: [0, y] };

local result = ui.group('Result', [
  battle.entering('Shine', battle.grow(), [ui.rays('Rays', 620)]) { at: [0, 160] },
  battle.entering('Board', battle.grow(), [
    ui.panel('Panel', [420, 270]) { at: [0, -4] },
  ] + [ui.icon('Socket' + i, 'icons/star_empty', starSide(i)) + starAt(i) for i in stars] + [
    figure('Health', 'icons/heart', '剩余生命', '%', -34),
    figure('Combo', 'icons/swords', '最高连击', '次', -88),
  ]),
  wing('LeftWing', -1),
  wing('RightWing', 1),
  battle.entering('Title', battle.slam(), [
    ui.glow('Light', 100, '#FF7A2FB0') { size: [360, 200] },
    battle.shout('胜利', 76, ui.gold),
  ]) { at: [0, 164] },
] + [
  battle.entering('Star' + i, battle.slam(3), [ui.glow('Light', 170), ui.icon('Star', 'icons/star', starSide(i))]) + starAt(i)
  for i in stars
]);

local loot = { Coin: 'icons/coins', Diamond: 'icons/diamonds', Feather: 'icons/feather', PetFood: 'icons/food' };
local chest = battle.entering('Spoils', battle.grow(), [
  ui.box('Burst', [0, 0], [
    ui.rays('Rays', 520) { at: [0, 64] },
    battle.entering('Loot', battle.grow(), [
      ui.band('Band', [760, 110]),
      ui.row('Items', [ui.item(kind, loot[kind], '0', 84) for kind in std.objectFields(loot)], 16),
    ]) { at: [0, -92], active: true },
    battle.fountain('Fountain') { at: [0, 80], active: true },
  ]) { active: false },
  battle.chest('Chest', 190) { at: [0, 64] },
  ui.ribbon('Heading', '首领宝箱', 320) { at: [0, 204] },
]) {
  components+: [
    { class: 'WinPanel.Box', BoxTF: 'Chest', BoxAwardEffect: 'Burst', boxAwardAudioClip: 'ui/chest' }
    + { ['get%sTF' % kind]: 'Items/' + kind for kind in std.objectFields(loot) }
    + { ['get%sText' % kind]: 'Items/%s/Label' % kind for kind in std.objectFields(loot) },
  ],
};

local appearing = { active: false, components+: [{ class: 'PopIn' }] };
// The hero takes its bow a fifth of a 16:9 screen's width left of the middle, and nearer it on a narrower screen, which
// sees more around it: the result stands clear of it, and its buttons below its feet.
local besideHero = { at: [96, 0] };

ui.screen('Victory', [pages.victory, {
  class: 'WinPanel.WinPanel',
  win: 'Result',
  leftWing: 'LeftWing',
  rightWing: 'RightWing',
  successEffect: 'Shine',
  BG: 'Board',
  FontRTF: 'Result/Title',
  lightSatrs: ['Star' + i for i in stars],
  lastHp: ui.digitNames('Health', figureDigits),
  Combo: ui.digitNames('Combo', figureDigits),
  box: 'Spoils',
  goNextBtn: 'GoOn',
  beStrongBrn: 'Stronger',
  intervalTime: 0.3,
  starBomb: 'ui/star',
  firstAwardCoin: 2000,
  firstAwardDiamond: 20,
}], [
  ui.dimmer() { color: '#05070FA8' },
  result + besideHero,
  chest + besideHero,
  ui.row('Actions', [
    ui.secondary('Stronger', '我要变强', call('beStrong')) + appearing,
    ui.primary('GoOn', '继续', call('goBackCapter')) + appearing + { size: [200, 60], key: 'Return' },
  ], 16) { at: [40, -200] },
  ui.iconButton('FreeDiamonds', 'icons/video', call('BtnOfFree'), '免费钻石') { anchor: 'bottomRight', at: [-64, 76] },
])
